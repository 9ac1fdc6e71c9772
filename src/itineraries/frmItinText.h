// The itinerary header, footer and confirmation footer kept per language, and the default of
// the itinerary windows' "Use Default Heading and Footer" box.
#pragma once
#include "itineraries/ItineraryData.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace brv {

class frmItinText : public QDialog {
    Q_OBJECT
public:
    explicit frmItinText(QWidget* parent = nullptr);

    void cboLanguage_Click();
    void cmdSave_Click();
    void cmdDelete_Click();

private:
    void loadTexts(qint32 languageId);
    void languageChosen();

    QComboBox* cboLanguage;
    QPlainTextEdit *txtHeader, *txtFooter, *txtConfFoot;
    QLabel *lblCounterHead, *lblCounterFoot, *lblConfFoot;
    QCheckBox* chkUseHeadFoot;
    QPushButton *cmdSave, *cmdDelete, *cmdClose;
    // The language's texts and the box's default as loaded (or stored last): a save over a
    // set another desk saved since is refused, and the box is stored only when changed.
    ItineraryTexts m_loaded;
    bool m_loadedHeadFoot = false;
};

} // namespace brv
