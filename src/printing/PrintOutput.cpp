/*
 * Turns the current print request, the options and the settings into the plain values the print
 * windows work with: direct or preview, paper code, length texts, PDF path, mail and page heading.
 * A PDF's path is built from the cleaned caption, and its mail from that path and a recipient. The
 * recipient comes from a process-wide lookup that has to be installed first; until then the
 * placeholder is used.
 */
#include "printing/PrintOutput.h"

#include "app/AppState.h"
#include "app/GuestFormTexts.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/Settings.h"
#include "platform/PageModel.h"
#include "platform/ProcessWide.h"
#include "platform/Vb.h"
#include "requests/ItineraryPrints.h"
#include "requests/LogbookPrints.h"

#include <QDir>
#include <QLocale>
#include <algorithm>
#include <iterator>

namespace brv {

namespace {
std::function<QString(qint32)>& guestLookup() {
    static ProcessWide<std::function<QString(qint32)>> lookup;
    return *lookup;
}
} // namespace

// ReportFrame asks this on construction, for the preview flag, and again in finish(), to choose
// between printing and previewing, so the answer must stay the same during one run.
bool PrintDirectMode() { return App().Print.PrintDirectFlag || App().Options.NoPrintPreviewFlag; }

int PaperOrDefault(int storedCode) { return storedCode == 0 ? 1 : storedCode; }

QString InchText(double inches) {
    QString text = vb::formatNumber(inches, QStringLiteral("0.0"));
    // Only a zero directly before the point goes, after rounding: 0.5 becomes ".5in", -0.5 becomes
    // "-.5in", while 10.5 stays "10.5in".
    if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0."))) text.remove(1, 1);
    return text + QStringLiteral("in");
}

QString PercentText(double fraction) { return vb::formatNumber(fraction * 100, QStringLiteral("0")) + QLatin1Char('%'); }

QString PdfFileStem(const QString& caption, int minLength) {
    QString stem;
    stem.reserve(caption.size());
    for (QChar ch : caption) {
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch.category() == QChar::Other_Control) continue;
        stem += ch;
    }
    // Dots are counted after the filter, so those that stood behind a removed separator go too:
    // "/..Smith" is "..Smith" here and ends as "Smith".
    qsizetype dots = 0;
    while (dots < stem.size() && stem.at(dots) == QLatin1Char('.')) ++dots;
    stem.remove(0, dots);
    // Trimming serves the length test alone; the stem returned keeps its outer blanks.
    if (stem.trimmed().size() < minLength) return QStringLiteral("Report");
    return stem;
}

QString PdfFilePath(const QString& workFolder, const QString& caption, int minLength) {
    return QDir(workFolder).filePath(PdfFileStem(caption, minLength) + QStringLiteral(".pdf"));
}

void SetGuestEmailLookup(std::function<QString(qint32)> lookup) { guestLookup() = std::move(lookup); }

QString PdfMailRecipient(const ReportId* report, qint32 guestProfileId) {
    static const QString placeholder = QStringLiteral("Receipient");
    static const ReportId* const guestDocuments[] = {&rpt::obj::PrintConfirmationReport, &rpt::obj::PrintGuestServiceRequest,
                                                     &rpt::lh::PrintGuestConfirmation, &rpt::lh::PrintGuestItinerary};
    // Reports are compared by value, and a null report ends the test before it is dereferenced.
    const bool guestDocument =
        report && std::any_of(std::begin(guestDocuments), std::end(guestDocuments),
                              [report](const ReportId* guestDocument) { return *guestDocument == *report; });
    // An uninstalled lookup is an empty std::function, and calling it would throw.
    if (!guestDocument || guestProfileId <= 0 || !guestLookup()) return placeholder;
    return guestLookup()(guestProfileId);
}

MailMessage PdfMailMessage(const QString& pdfPath, const QString& recipient) {
    MailMessage message;
    message.to = recipient;
    message.subject = QStringLiteral("From:  ") + GetOption(opt::ConfirmationText1);
    message.body = QStringLiteral(" \r\n");
    message.attachments << pdfPath;
    return message;
}

QString PageHeadingText(const QDateTime& now, qint32 languageId, const QString& concierge) {
    QString label = GuestFormText(languageId, 27);
    if (label.trimmed().isEmpty()) label = QStringLiteral("Page:");
    const QString signer =
        GetOption(opt::PrintTeam) ? GuestFormText(languageId, 17) : concierge;
    // The hotel's lines, the label and the signer print as they stand: a "|" or "%d" in them
    // is text, not one of the heading's marks.
    QStringList lines;
    const TextOption texts[] = {opt::ConfirmationText1, opt::ConfirmationText2, opt::ConfirmationText3};
    for (int i = 1; i <= 3; ++i) {
        // Language 0 takes the heading lines from the options, any other from that language's
        // settings.
        if (languageId != 0)
            lines << HeadingLiteral(GetSetting(setting::ConfirmationTexts[i - 1], languageId));
        else
            lines << HeadingLiteral(GetOption(texts[i - 1]));
    }
    // The bare "|" marks divide left, middle and right; they and "%d" are added outside
    // HeadingLiteral so that they keep their meaning.
    return QLocale().toString(now.date(), QLocale::ShortFormat) + QLatin1Char('\n') +
           vb::format(now, QStringLiteral("hh:mm am/pm")) + QLatin1Char('\n') + QLatin1Char('|') +
           lines.join(QLatin1Char('\n')) + QLatin1Char('|') + HeadingLiteral(label) + QStringLiteral(" %d\n") +
           HeadingLiteral(signer) + QLatin1Char('\n');
}

QString DateFormatSetting(const TextSetting& key) {
    const QString format = GetSetting(key);
    return format.trimmed().isEmpty() ? QStringLiteral("Long Date") : format;
}

} // namespace brv
