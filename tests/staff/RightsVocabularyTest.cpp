// The rights vocabulary against the default rows: each default string holds only "0" and
// "1" at its area's width, agrees with every box's new-staff mark, and leaves positions
// without a box at "0"; boxes are numbered without gaps within the area's width.
// The declared rights (security/DeclaredRights.h) are the boxes the checks read.
#include "security/RightTexts.h"
#include "security/Rights.h"
#include "staff/RightsVocabulary.h"
#include "staff/StaffRights.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace brv;

TEST(RightsVocabulary, AreasAreTheColumnsOfTheRightsTableInOrder) {
    QStringList names;
    QSet<int> tabs;
    for (const auto& a : RightsAreas()) {
        names << a.area;
        if (a.tab) {
            EXPECT_FALSE(tabs.contains(a.tab)) << a.area.toStdString();
        }
        tabs.insert(a.tab);
        EXPECT_EQ(FindRightsArea(a.area.toUpper()), &a);
    }
    EXPECT_EQ(names, RightsAreaNames());
    EXPECT_EQ(FindRightsArea("Future1"), nullptr);
}

TEST(RightsVocabulary, BoxesAreNumberedWithoutGapsWithinTheAreaWidth) {
    for (const auto& a : RightsAreas()) {
        const auto rights = RightsOfArea(a.area);
        ASSERT_FALSE(rights.empty()) << a.area.toStdString();
        EXPECT_LE(int(rights.size()), a.width) << a.area.toStdString();
        for (size_t i = 0; i < rights.size(); ++i) {
            EXPECT_EQ(rights[i].position, int(i) + 1) << a.area.toStdString();
            EXPECT_EQ(rights[i].box, QStringLiteral("%1(%2)").arg(a.boxArray).arg(i)) << a.area.toStdString();
            EXPECT_FALSE(rights[i].caption.isEmpty());
        }
    }
    size_t total = 0;
    for (const auto& a : RightsAreas()) total += RightsOfArea(a.area).size();
    EXPECT_EQ(total, RightsVocabulary().size()) << "every right belongs to a known area";
}

TEST(RightsVocabulary, TheDefaultRowsAgreeWithTheNewStaffMarks) {
    const RightsStrings fresh = NewStaffRights(), restored = RestoredStaffRights();
    for (const auto& a : RightsAreas()) {
        const std::string area = a.area.toStdString();
        const auto rights = RightsOfArea(a.area);
        for (const RightsStrings* row : {&fresh, &restored}) {
            const QString s = *row->area(a.area);
            for (const QChar ch : s) EXPECT_TRUE(ch == '0' || ch == '1') << area;
            // AddOns is the one default shorter than its area; it still covers every box.
            if (a.area == "AddOns") {
                EXPECT_EQ(s.size(), 20);
                EXPECT_GE(s.size(), qsizetype(rights.size()));
            } else {
                EXPECT_EQ(s.size(), a.width) << area;
            }
            for (qsizetype p = qsizetype(rights.size()); p < s.size(); ++p) EXPECT_EQ(s[p], '0') << area << " " << p + 1;
        }
        for (const auto& r : rights) {
            const QChar mark = r.newStaff ? '1' : '0';
            EXPECT_EQ(fresh.area(a.area)->at(r.position - 1), mark) << area << " " << r.position;
            if (r.required) {
                EXPECT_TRUE(r.newStaff) << area << " " << r.position;
            }
            // A member who loses the administrator or restricted flag gets the same, less the
            // contact search.
            const bool search = a.area == "Contacts" && r.caption == "Search for Contacts";
            EXPECT_EQ(restored.area(a.area)->at(r.position - 1), search ? QChar('0') : mark) << area << " " << r.position;
        }
    }
}

// Every right a check names is a box of the staff window's rights page, with the caption the
// page shows it under; and every box whose right something checks is declared.
TEST(RightsVocabulary, TheDeclaredRightsAreTheBoxesTheChecksRead) {
    const auto boxOf = [](Right right) -> const RightDefinition* {
        for (const auto& r : RightsVocabulary())
            if (r.area == RightsColumn(right.area) && r.position == right.position) return &r;
        return nullptr;
    };
    QSet<QString> declared;
    for (const auto& d : DeclaredRights()) {
        const QString name = RightsColumn(d.right.area) + " " + QString::number(d.right.position);
        EXPECT_FALSE(declared.contains(name)) << "declared twice: " << name.toStdString();
        declared.insert(name);
        const RightDefinition* box = boxOf(d.right);
        ASSERT_NE(box, nullptr) << "no box for " << name.toStdString();
        EXPECT_EQ(QString::fromUtf8(d.caption), box->caption) << name.toStdString();
        EXPECT_FALSE(box->checkedBy.isEmpty()) << "the vocabulary does not say what checks " << name.toStdString();
        EXPECT_EQ(RightCaption(d.right), box->caption) << name.toStdString();
    }
    for (const auto& r : RightsVocabulary()) {
        if (r.checkedBy.isEmpty()) continue;
        EXPECT_TRUE(declared.contains(r.area + " " + QString::number(r.position)))
            << "checked but not declared: " << r.area.toStdString() << " " << r.position;
    }
    // The constants a window names are the declared ones.
    EXPECT_EQ(RightCaption(right::globals::UseQuickViewer), QStringLiteral("Use the Quick Viewer"));
    EXPECT_EQ(RightRefusal(right::addons::WorkWithKeyControl), QStringLiteral("You are not authorized to Work with Key Control."));
    EXPECT_EQ(RightCaption(RightAt(RightsArea::Others, 15 + 1)), QStringLiteral("Maintain Reservations"));
    EXPECT_TRUE(RightCaption(RightAt(RightsArea::AddOns, 5)).isEmpty()) << "a box nothing checks is not declared";
}
