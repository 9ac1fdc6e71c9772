/*
 * Runs IniFile against real files in a temporary directory, checking both the values it returns
 * and the exact text it leaves on disk.
 */
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace brv;

static QString contents(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

TEST(IniFile, WritesCreateFileAndSectionAndKeepOtherLines) {
    QTemporaryDir dir;
    // The sub directory does not exist yet, so the first write has to create it too.
    const QString path = dir.path() + "/sub/BvSettings.ini";
    IniFile ini(path);
    EXPECT_EQ(ini.read("Settings", "Skin", "none"), "none");
    ASSERT_TRUE(ini.write("Settings", "Skin", "WinXPLuna"));
    ASSERT_TRUE(ini.write("Screen", "Top", "100"));
    // Section names match without regard to case, so TOP joins [Settings] and leaves Top=100 under
    // [Screen] alone.
    ASSERT_TRUE(ini.write("settings", "TOP", "5"));
    EXPECT_EQ(contents(path), "[Settings]\nSkin=WinXPLuna\nTOP=5\n[Screen]\nTop=100\n");
    // An empty value still counts as present: read gives "" rather than the default until
    // removeKey.
    ASSERT_TRUE(ini.write("SETTINGS", "skin", ""));
    EXPECT_EQ(ini.find("Settings", "Skin"), QString(""));
    EXPECT_EQ(ini.read("Settings", "Skin", "dflt"), "");
    ASSERT_TRUE(ini.removeKey("Settings", "Skin"));
    EXPECT_FALSE(ini.find("Settings", "Skin").has_value());
    EXPECT_EQ(ini.keys("Settings"), QStringList{"TOP"});
    ASSERT_TRUE(ini.removeSection("Screen"));
    EXPECT_EQ(ini.sections(), QStringList{"Settings"});
}

TEST(IniFile, ReadsQuotedAndSpacedValuesAndIgnoresComments) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/x.ini";
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("; comment\n[A]\n key = \"a b\" \nother=1\n\n[B]\nkey=2\n");
    f.close();
    IniFile ini(path);
    EXPECT_EQ(ini.read("a", "KEY"), "a b");
    EXPECT_EQ(ini.read("B", "key"), "2");
    // The new key goes after other=1, before the blank line preceding [B].
    ini.write("A", "new", "3");
    EXPECT_EQ(contents(path), "; comment\n[A]\n key = \"a b\" \nother=1\nnew=3\n\n[B]\nkey=2\n");
}
