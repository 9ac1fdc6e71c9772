/*
 * Offers a list of names and keeps the one the user picks. The constructor builds the window and
 * loads the list at once, so the load can fail or find nothing before the window is ever shown;
 * m_unloaded carries that result to exec. A double click and the Select button share one path,
 * which stores the text and accepts. Other ways out leave the picked text at "CANCEL".
 */
#include "common/frmShowList.h"

#include "app/ErrorBoxes.h"
#include "app/modDatabase.h"
#include "platform/UiService.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

frmShowList::frmShowList(QWidget* parent, PickList list) : QDialog(parent), m_list(list) {
    setObjectName("frmShowList");
    setWindowTitle("Logbook Entry Types");
    auto* layout = new QVBoxLayout(this);
    lblCaption = new QLabel("Available Logbook Entry Types", this);
    lblCaption->setObjectName("lblCaption");
    QFont bold = lblCaption->font();
    bold.setBold(true);
    lblCaption->setFont(bold);
    lblInstructions = new QLabel(
        "Please select  a Logbook Type from the list below and then click the Select button to continue.", this);
    lblInstructions->setObjectName("lblInstructions");
    lblInstructions->setWordWrap(true);
    lstMain = new QListWidget(this);
    lstMain->setObjectName("lstMain");
    cmdSelect = new QPushButton("Select", this);
    cmdSelect->setObjectName("cmdSelect");
    // Off until an entry is clicked; lstMain_Click turns it on and nothing here turns it off
    // again.
    cmdSelect->setEnabled(false);
    cmdCancel = new QPushButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    layout->addWidget(lblCaption);
    layout->addWidget(lblInstructions);
    layout->addWidget(lstMain, 1);
    layout->addLayout(buttons);
    connect(lstMain, &QListWidget::itemClicked, this, [this] { lstMain_Click(); });
    connect(lstMain, &QListWidget::itemDoubleClicked, this, [this] { lstMain_DblClick(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    resize(330, 360);
    Form_Load();
}

void frmShowList::Form_Load() {
    try {
        // With PickList::None nothing is loaded and the window opens with an empty list.
        if (m_list == PickList::LogbookCategories) {
            const QStringList names = GetLogbookTypesArray();
            if (!names.isEmpty()) {
                lstMain->addItems(names);
            } else {
                Ui().msgBox("Unable to locate any custom Logbook Types.", vb::vbInformation, "No Types Found");
                // The load runs inside the constructor, where reject alone cannot stop a later
                // exec from showing the window, so the flag records it.
                m_unloaded = true;
                reject();
            }
        }
    } catch (const std::exception& e) {
        // After an error the flag stays false, so the window still opens with whatever was loaded.
        ShowFormError(QStringLiteral("Form_Load"), QStringLiteral("frmShowList"), asProcError(e));
    }
    // Closing without a pick answers "CANCEL".
    m_picked = QStringLiteral("CANCEL");
}

int frmShowList::exec() {
    // Answers as a cancelled dialog would, so the caller needs no separate test for an empty list.
    if (m_unloaded) return QDialog::Rejected;
    return QDialog::exec();
}

void frmShowList::lstMain_Click() { cmdSelect->setEnabled(true); }

void frmShowList::lstMain_DblClick() { cmdSelect_Click(); }

void frmShowList::cmdSelect_Click() {
    // Without a current entry nothing happens and the window stays open. The text is stored before
    // accept, so it is ready when exec returns.
    if (QListWidgetItem* item = lstMain->currentItem()) {
        m_picked = item->text();
        accept();
    }
}

void frmShowList::cmdCancel_Click() { reject(); }

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmShowList.cpp"
