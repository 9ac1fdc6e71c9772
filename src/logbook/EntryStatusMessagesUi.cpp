// The logbook entry window's dated status messages (EntryStatusMessagesUi.h).
#include "logbook/EntryStatusMessagesUi.h"
#include "logbook/EntryWindowTextsUi.h"

#include "platform/UiService.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace brv {

EntryStatusMessages::EntryStatusMessages(const Controls& controls) : m_c(controls) {
    QObject::connect(m_c.cmdOK, &QPushButton::clicked, m_c.cmdOK, [this] { cmdOK_Click(); });
    QObject::connect(m_c.imgTNotes, &QToolButton::clicked, m_c.imgTNotes, [this] { cmdOK_Click(); });
}

void EntryStatusMessages::showStatusMessage(const QString& text) {
    // A text of blanks alone counts as empty and hides the pane; other text is shown untrimmed.
    if (!text.trimmed().isEmpty()) {
        m_c.lblTNotes->setText(text);
        // Raising puts the pane above its sibling widgets, which could otherwise cover it.
        m_c.picTNotes->raise();
        m_c.picTNotes->show();
    } else {
        m_c.lblTNotes->clear();
        m_c.picTNotes->hide();
    }
}

bool EntryStatusMessages::acknowledgeFirst(const QString& what, const QString& action) {
    // The pane's visibility is the only record of a waiting message, so hiding it in cmdOK_Click
    // is what lets the next call pass.
    if (!entry_window::shown(m_c.picTNotes)) return true;
    // The action is followed directly by "logbook entry", so it must bring its own article: "save
    // this" reads "attempting to save this logbook entry".
    Ui().msgBox(QStringLiteral("Please acknowledge that you have read the ") + what + QStringLiteral(" Status Message by pressing the ") +
                QStringLiteral("<OK> button before attempting to ") + action + QStringLiteral(" ") +
                QStringLiteral("logbook entry.  Thank you."));
    m_c.cmdOK->setFocus();
    return false;
}

void EntryStatusMessages::cmdOK_Click() { m_c.picTNotes->hide(); }

} // namespace brv
