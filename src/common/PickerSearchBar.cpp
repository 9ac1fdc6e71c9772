/*
 * Builds the bar from the picker's Shape and switches its entry line between the text box and the
 * list. It connects no search, close or choice signals; the picker does that through the public
 * controls. On a change of choice the picker calls clearEntry first, then either showText, or
 * fills cboSelect and calls showChoices.
 */
#include "common/PickerSearchBar.h"

#include "common/modCommonKeys.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brv {

PickerSearchBar::PickerSearchBar(QWidget* parent, const Shape& shape) : QWidget(parent) {
    fraSelectBy = new QGroupBox(QStringLiteral("Select by"), this);
    fraSelectBy->setObjectName(shape.frameName);
    auto* frameLayout = new QHBoxLayout(fraSelectBy);
    for (int i = 0; i < 3; ++i) {
        optAccess[size_t(i)] = new QRadioButton(shape.choices[size_t(i)], fraSelectBy);
        optAccess[size_t(i)]->setObjectName(QStringLiteral("optAccess(%1)").arg(i));
        frameLayout->addWidget(optAccess[size_t(i)]);
    }
    // Checked before the picker can connect to the buttons, so this first choice sets off no
    // handler; the prompt and the visible text box already suit it.
    optAccess[0]->setChecked(true);

    lblSelect = new QLabel(shape.prompt, this);
    lblSelect->setObjectName("lblSelect(0)");
    txtSelect = new QLineEdit(this);
    txtSelect->setObjectName("txtSelect(0)");
    cboSelect = new QComboBox(this);
    cboSelect->setObjectName("cboSelect(0)");
    cboSelect->setEditable(true);
    // Enter in the editable box would otherwise add the typed text to the list as a new entry.
    cboSelect->setInsertPolicy(QComboBox::NoInsert);
    cboSelect->hide();
    InstallKeyPressFilter(cboSelect, [this](int& key) { ComboTypeAhead(cboSelect, key); });
    cmdSearch = new QPushButton(QStringLiteral("&Search"), this);
    cmdSearch->setObjectName(shape.searchName);
    cmdSearch->setDefault(true);
    cmdClose = new QPushButton(shape.closeCaption, this);
    cmdClose->setObjectName("cmdClose");
    // In a dialog an auto-default button becomes the default while it has the focus; turning that
    // off keeps Enter with Search.
    cmdClose->setAutoDefault(false);

    auto* entry = new QHBoxLayout;
    entry->addWidget(lblSelect);
    entry->addWidget(txtSelect, 1);
    // Both boxes have the same stretch, and a hidden one takes no room, so whichever shows fills
    // the line.
    entry->addWidget(cboSelect, 1);
    entry->addWidget(cmdSearch);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (shape.closePlace == ClosePlace::BesideChoices) {
        auto* top = new QHBoxLayout;
        top->addWidget(fraSelectBy);
        top->addStretch();
        top->addWidget(cmdClose, 0, Qt::AlignTop);
        layout->addLayout(top);
    } else {
        layout->addWidget(fraSelectBy);
        entry->addWidget(cmdClose);
    }
    layout->addLayout(entry);
}

// Leaves neither box visible, so a showText or showChoices call must follow.
void PickerSearchBar::clearEntry(const QString& prompt) {
    txtSelect->clear();
    txtSelect->hide();
    cboSelect->clear();
    cboSelect->hide();
    lblSelect->setText(prompt);
}

void PickerSearchBar::showText() {
    txtSelect->show();
    txtSelect->setFocus();
}

void PickerSearchBar::showChoices() {
    // Must run after the list is filled: a combo box selects its first entry when items go into an
    // empty one, and chosen would then report an entry nobody picked.
    cboSelect->setCurrentIndex(-1);
    cboSelect->show();
    cboSelect->setFocus();
}

std::optional<QString> PickerSearchBar::chosen() const {
    // Text typed while no entry is current counts as nothing chosen.
    if (cboSelect->currentIndex() < 0) return std::nullopt;
    return cboSelect->currentText();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_PickerSearchBar.cpp"
