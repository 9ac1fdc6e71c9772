/*
 * Fills a print document with one logbook entry, or with sample values for a form still being
 * designed, and shows it or sends it to the printer. Both constructors take the same path: build
 * makes the widgets, loadLogo reads the picture, SetPageStyles records the styles, and a print
 * method counts the rows, opens the table through startForm and writes it line by line. The
 * document is reached through the vp widget, so doc() may not be called before build. A window
 * that finds no form, or that prints without a preview, marks itself with kClosedOnLoad.
 */
#include "itineraries/frmDEForm.h"

#include "app/AppState.h"
#include "app/GuestFormTexts.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "common/clsMousePtr.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "itineraries/DesignStore.h"
#include "logbook/DataEntryLines.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/PagePreview.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintOutput.h"
#include "staff/StaffRecords.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// An invalid date gives an empty string, so its line prints the caption alone. A valid one reads
// like "Friday, 7/5/2002".
QString dayAndShortDate(const QDate& d) {
    return d.isValid() ? vb::format(d, QStringLiteral("dddd")) + QStringLiteral(", ") + ShortDateText(d) : QString();
}

// The closing line of a form: "" for none.
QString closingLine(qint16 valediction, const QString& signedBy) {
    // Code 2 means no closing and falls to the default together with unknown codes. The numbers
    // are those of the four options in the design window, so both places must change together.
    switch (valediction) {
    case 0: return QStringLiteral("Sincerely, ") + signedBy;
    case 1: return QStringLiteral("Thank you, ") + signedBy;
    case 3: return ValedictionLine() + signedBy;
    default: return QString();
    }
}

} // namespace

void frmDEForm::build() {
    setObjectName(QStringLiteral("frmDEForm"));
    setWindowTitle(QStringLiteral("Print Preview"));
    lblCaption = new QLabel(QStringLiteral("The Brevane Print Preview"), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    cmdExit = new QPushButton(QStringLiteral("&Close"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    picFrame = new QFrame(this);
    picFrame->setObjectName(QStringLiteral("picFrame"));
    picFrame->setFrameShape(QFrame::StyledPanel);
    vp = new PagePreview(picFrame);
    vp->setObjectName(QStringLiteral("vp"));
    auto* frameLayout = new QVBoxLayout(picFrame);
    frameLayout->addWidget(vp);
    auto* top = new QHBoxLayout;
    top->addWidget(lblCaption, 1);
    top->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(picFrame, 1);
    resize(900, 680);
    connect(cmdExit, &QPushButton::clicked, this, &frmDEForm::cmdExit_Click);
}

frmDEForm::frmDEForm(const CustomFormEntry& entry, QWidget* parent) : QDialog(parent) {
    build();
    const DEFormSettings form = GetFormSettings(entry.logTypeId);
    // A top margin of -99 is how GetFormSettings reports that no form is stored; a margin accepted
    // by the design window lies between 0.1 and 5.5. Returning here leaves the document empty.
    if (form.topMargin == -99) {
        Ui().msgBox(QStringLiteral("I cannot find the forms definition for this type of Logbook entry.  Please verify that the "
                                   "form has been defined.  Thank you."));
        setProperty(kClosedOnLoad, true);
        return;
    }
    loadLogo(form.logoYesNo);
    SetPageStyles(form);
    PrintDEForm(entry, form);
    if (!doc().preview()) {
        // Printed straight away: the window is never seen.
        setProperty(kClosedOnLoad, true);
        // The accepted result is set during construction, unlike on the path above, where the
        // dialog keeps its initial result.
        done(QDialog::Accepted);
    }
}

frmDEForm::frmDEForm(const CustomForm& design, QWidget* parent) : QDialog(parent) {
    build();
    loadLogo(design.settings.logoYesNo);
    SetPageStyles(design.settings);
    PrintDEFormPreview(design);
}

PageModel& frmDEForm::doc() { return vp->document(); }

void frmDEForm::cmdExit_Click() {
    App().LastActivityTime = Clock::now();
    close();
}

// The installation's logo, or the alternate one chosen in the About box; a missing file
// prints no logo and tells nothing.
void frmDEForm::loadLogo(bool wanted) {
    if (!wanted) return;
    // The file name is joined straight to DatabaseFolder, which therefore has to end with a
    // separator. Without a file picLogo stays null, and startForm tests for that before drawing.
    const QString path = App().DatabaseFolder +
                         (App().Options.UseAltLogoFlag ? QStringLiteral("picBVLogo1.gif") : QStringLiteral("picBVLogo.gif"));
    if (QFileInfo::exists(path)) picLogo.load(path);
}

void frmDEForm::SetPageStyles(const DEFormSettings& form) {
    PageModel& vp = doc();
    // Both passes set the same paper, font and margins and then record them under a style name, so
    // recordStyle has to come last.
    for (const char* style : {"Normal", "Table"}) {
        vp.setUserPaperSize(form.pageWidth * kTwipsPerInch, form.pageHeight * kTwipsPerInch);
        vp.setFontName(form.fontName);
        vp.setFontSize(form.fontSize.toDouble());
        vp.setMarginLeft(InchText(form.leftMargin));
        vp.setMarginRight(InchText(form.rightMargin));
        vp.setMarginTop(InchText(form.topMargin));
        vp.setMarginBottom(InchText(form.bottomMargin));
        vp.recordStyle(QString::fromLatin1(style));
    }
}

void frmDEForm::startForm(const DEFormSettings& form, int rows) {
    PageModel& vp = doc();
    vp.setUserPaperSize(form.pageWidth * kTwipsPerInch, form.pageHeight * kTwipsPerInch);
    vp.setMarginLeft(InchText(form.leftMargin));
    vp.setMarginRight(InchText(form.rightMargin));
    vp.setMarginTop(InchText(form.topMargin));
    vp.setMarginBottom(InchText(form.bottomMargin));
    vp.startDoc();
    if (form.logoYesNo && !picLogo.isNull())
        vp.drawPicture(picLogo, form.logoLeft * kTwipsPerInch, form.logoTop * kTwipsPerInch, PercentText(form.logoAspect),
                       PercentText(form.logoAspect));
    vp.applyStyle(QStringLiteral("Table"));
    vp.setTableBorder(TableBorder::None);
    vp.startTable();
    vp.setTableCols(1);
    vp.setTableRows(rows);
    // The single column fills the space between the margins: a width of 8.5 with 1.0 on both sides
    // leaves 6.5 inches.
    vp.setColWidth(1, InchText(form.pageWidth - (form.rightMargin + form.leftMargin)));
}

void frmDEForm::PrintDEForm(const CustomFormEntry& entry, const DEFormSettings& form) {
    clsMousePtr hourglass;
    PageModel& vp = doc();
    // Either flag turns the preview off. This is settled before startForm opens the document, and
    // the constructor reads it back to decide whether the window is needed.
    vp.setPreview(!(App().Print.PrintDirectFlag || App().Options.NoPrintPreviewFlag));
    const std::vector<QString> fields = GetDEFormElements(form.formId);
    // The table needs its row count before any text is written, so this is an upper bound: blank
    // fields and a second name format are counted but not written. Three fields, boxes 1, 3 and 4,
    // an additional text, a closing and the logbook ID give 3 + 3 + 2 + 2 + 1 = 11. The 2s stand
    // for a blank row and the text below it.
    int rows = int(fields.size());
    for (int n = 1; n <= 6; ++n) rows += form.chosen(n) ? 1 : 0;
    if (!form.disclaimer.isEmpty()) rows += 2;
    if (form.valediction != 2) rows += 2;
    if (form.printLogId) rows += 1;
    startForm(form, rows);

    int row = 0;
    // The row is advanced before writing, so the first text lands in row 1. It is captured by
    // reference, which lets a plain row += 1 leave a blank row.
    auto line = [&](const QString& text) { vp.setCellText(++row, 1, text); };
    // With both name formats chosen, the one with the last name first wins.
    if (form.chosen(1)) line(entry.lastName + QStringLiteral(", ") + entry.firstName);
    else if (form.chosen(2)) line(entry.firstName + QLatin1Char(' ') + entry.lastName);
    if (form.printLogId) line(QStringLiteral("Logbook ID: ") + entry.logId);
    if (form.chosen(3)) line(QStringLiteral("Room Number: ") + entry.room);
    if (form.chosen(4)) line(QStringLiteral("Arriving: ") + dayAndShortDate(entry.arrival));
    if (form.chosen(5)) line(QStringLiteral("Date: ") + dayAndShortDate(entry.refer));
    if (form.chosen(6)) line(QStringLiteral("Your Request: ") + entry.category);
    const DENote note(entry.note, StoredPlace(entry.blockStart, entry.blockLength), DesignRows(GetDEDesign(entry.logTypeId)));
    for (const QString& label : fields) {
        const QString value = note.element(label).value;
        // A field without a value is left out, caption included, and the lines below move up.
        if (!value.trimmed().isEmpty()) line(label + QLatin1Char(' ') + value);
    }
    if (!form.disclaimer.isEmpty()) {
        row += 1;
        line(form.disclaimer);
    }
    if (form.valediction != 2) {
        QString title = GetJobTitle(entry.author);
        if (title.isEmpty()) title = GuestFormText(App().Options.CurrentLanguageID, 18);
        row += 1;
        line(closingLine(form.valediction, entry.author + QStringLiteral(", ") + title));
    }
    vp.endTable();
    if (vp.preview()) {
        vp.showPreview();
        vp.endDoc();
        // The local vp is the document and hides the member of the same name, so the widget is
        // reached through this.
        this->vp->refresh();
    } else {
        vp.printDoc();
        vp.endDoc();
    }
}

void frmDEForm::PrintDEFormPreview(const CustomForm& design) {
    clsMousePtr hourglass;
    const DEFormSettings& form = design.settings;
    PageModel& vp = doc();
    // One row for each line below, the blank rows before the additional text and the closing
    // included.
    int rows = int(design.fields.size()) + 7 + 4;
    // The 7 covers the six numbered boxes and the logbook ID, the 4 a blank row and a text row for
    // both the additional text and the closing. Two fields make 13 rows, whatever is chosen.
    startForm(form, rows);
    int row = 0;
    auto line = [&](const QString& text) { vp.setCellText(++row, 1, text); };
    if (form.chosen(1)) line(QStringLiteral("Last Name, First Name"));
    else if (form.chosen(2)) line(QStringLiteral("First Name Last Name"));
    if (form.printLogId) line(QStringLiteral("Logbook ID: 3321"));
    if (form.chosen(3)) line(QStringLiteral("Room Number: 35123"));
    if (form.chosen(4)) line(QStringLiteral("Arriving: Friday, 7/5/2002"));
    if (form.chosen(5)) line(QStringLiteral("Date: Sunday, 7/7/2002"));
    if (form.chosen(6)) line(QStringLiteral("Your Request: xxxx"));
    for (const QString& label : design.fields) line(label + QStringLiteral(" xxxx"));
    if (!form.disclaimer.trimmed().isEmpty()) {
        row += 1;
        line(form.disclaimer);
    }
    const QString closing = closingLine(form.valediction, QStringLiteral("Concierge Name, Job Title"));
    if (!closing.isEmpty()) {
        row += 1;
        line(closing);
    }
    vp.endTable();
    vp.showPreview();
    vp.endDoc();
    this->vp->refresh();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmDEForm.cpp"
