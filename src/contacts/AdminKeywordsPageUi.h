// The Administration tab's contact keywords page: the keywords contacts are filed under, with
// add, rename (into another keyword too) and delete of a keyword no contact uses. A keyword
// chosen for the Vertilinc interface can be neither renamed nor deleted.
//
// The page works on the keyword its name box names: the one chosen in the list while the box
// still names it, else the keyword of that text. The log-off leaves this page shown for the
// next user whatever his rights, so its commands check the page's right themselves.
#pragma once
#include "requests/MainWindowPlacesUi.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brv {

class AdminKeywordsPage : public AdminPageContent {
    Q_OBJECT
public:
    explicit AdminKeywordsPage(QWidget* parent = nullptr);

    // Chosen: GetMntKeywords; a log-off: Empty.
    void chosen() override { GetMntKeywords(); }
    void emptied() override { Empty(); }

    QListWidget* lvwKeywords;      // every keyword by name; item data the KeywordID
    QLineEdit* txtKeyword;         // the keyword worked on
    QLineEdit* txtReplaceKeyword;  // its new name
    QPushButton* cmdAddKeyword;    // "Add Keyword", or "Replace" while the replace box holds text
    QPushButton* cmdDeleteKeyword;
    QFrame* picKeywordMsg;         // why a delete was refused
    QLabel* lblKeywordCount;

    // The keyword chosen in the list (0: none) and its text as listed.
    qint32 KeywordID = 0;
    QString ChosenKeyword;

    // The chooser's preparation: the list filled again.
    void GetMntKeywords();
    // A log-off: the list, the boxes and the choice emptied.
    void Empty();

    void lvwKeywords_ItemClick(int row);
    void txtKeyword_Change();
    void txtReplaceKeyword_Change();
    void cmdAddKeyword_Click();
    void cmdDeleteKeyword_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page's right (Administration position 1); false after the refusal.
    bool mayChange();
    // The KeywordID the name box names; 0 when it names none.
    qint32 namedKeyword();
    // Enables add and delete unless the keyword is one the Vertilinc interface uses.
    bool applyVertilinc(const QString& keyword);
    void afterChange();
};

} // namespace brv
