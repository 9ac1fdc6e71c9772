// A stand-in for the limousine dispatch program: a small script put as "OdsLimo.exe" into a
// program folder of the test's own, that copies the request it is given beside itself and
// answers by the mode the test chose (the entry's own ID and a number, another entry's ID, a
// confirmation that is no number, or nothing; or it answers and then hangs, or answers after a
// second). The user's data
// folder has a blank in its path.
#pragma once
#include "app/AppState.h"
#include "platform/SystemInfo.h"
#include "support/ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace brv::test {

class OdsStandIn {
public:
    explicit OdsStandIn(ScriptedUi& ui) : m_saved(SystemInfo::program()) {
        programFolder = m_root.path() + "/program";
        dataFolder = m_root.path() + "/my data/";
        QDir().mkpath(programFolder);
        QDir().mkpath(dataFolder);
        QFile script(programFolder + "/OdsLimo.exe");
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(R"(#!/bin/sh
dir=$(dirname "$0")
cp "$1" "$dir/request.txt"
answer="$(dirname "$1")/OdsRet.txt"
logid=$(grep '^logid:' "$1" | cut -d: -f2 | tr -d '\r')
case $(cat "$dir/mode") in
  ok) printf 'logid:%s\r\nconf:884422\r\n' "$logid" > "$answer" ;;
  other) printf 'logid:9\r\nconf:1\r\n' > "$answer" ;;
  text) printf 'logid:%s\r\nconf:pending\r\n' "$logid" > "$answer" ;;
  hang) printf 'logid:%s\r\nconf:884422\r\n' "$logid" > "$answer"; exec sleep 30 ;;
  slow) sleep 1; printf 'logid:%s\r\nconf:884422\r\n' "$logid" > "$answer" ;;
esac
)");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ProgramIdentity p = m_saved;
        p.folder = programFolder;
        SystemInfo::setProgram(p);
        App().UserDataFolder = dataFolder;
        ui.runProgramsForReal = true;
    }
    ~OdsStandIn() { SystemInfo::setProgram(m_saved); }
    OdsStandIn(const OdsStandIn&) = delete;
    OdsStandIn& operator=(const OdsStandIn&) = delete;

    void mode(const QByteArray& m) const {
        QFile f(programFolder + "/mode");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(m);
    }
    // The last request the program was given.
    QByteArray request() const {
        QFile f(programFolder + "/request.txt");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_root;
    ProgramIdentity m_saved;

public:
    QString programFolder, dataFolder;
};

} // namespace brv::test
