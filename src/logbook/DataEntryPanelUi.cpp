#include "logbook/DataEntryPanelUi.h"

#include "app/AppState.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "logbook/EntryWindowReads.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/frmGetContact.h"

#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>

namespace brv {

int LayOutDataEntryRows(const DataEntryPanelRows& rows, qint32 logTypeId, const QColor& textColour) {
    for (int i = 0; i < kDataEntryRows; ++i) {
        const size_t k = size_t(i);
        rows.box[k]->setNote(QString());
        rows.box[k]->hide();
        rows.label[k]->hide();
        if (rows.rolodex[k]) rows.rolodex[k]->hide();
        for (QLabel* l : {rows.dnp[k], rows.c2de[k], rows.encY[k], rows.encD[k]})
            if (l) l->clear();
    }
    const auto design = DesignReads().GetDEDesign(logTypeId);
    for (const DEDesignRow& d : design) {
        if (d.sequence < 0 || d.sequence >= kDataEntryRows) continue;
        const size_t k = size_t(d.sequence);
        rows.label[k]->setText(DoubleAmpersands(d.labelText));
        rows.label[k]->show();
        QPalette p = rows.label[k]->palette();
        p.setColor(QPalette::WindowText, d.doNotPrint ? vb::colorFromNumber(0x800000) : textColour);
        rows.label[k]->setPalette(p);
        rows.box[k]->show();
        if (rows.c2de[k]) rows.c2de[k]->setText(d.contactCode);
        // The contact search of a row comes with the contact window.
        if (rows.rolodex[k])
            rows.rolodex[k]->setVisible(d.contactCode == QLatin1String("1") && Launcher::has(win::frmGetContact));
        if (rows.encY[k]) rows.encY[k]->setText(d.numbersOnly ? QStringLiteral("0-9") : QString());
        if (rows.dnp[k]) rows.dnp[k]->setText(d.doNotPrint ? QStringLiteral("DnP") : QString());
    }
    if (rows.lineCount) rows.lineCount->setText(QString::number(design.size()));
    return int(design.size());
}

void DragLabelText(QLabel* label) {
    auto* drag = new QDrag(label);
    auto* data = new QMimeData;
    data->setText(label->text());
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

bool DataEntryKeyAllowed(const DataEntryPanelRows& rows, int index, QChar typed) {
    if (!rows.encY[size_t(index)] || rows.encY[size_t(index)]->text() != QLatin1String("0-9")) return true;
    int key = typed.unicode();
    if (AmountKeyPress(key)) return true;
    const QString CR = QStringLiteral("\r");
    Ui().msgBox(QStringLiteral("This field must contain ONLY NUMBERS (0-9) or") + CR + QStringLiteral("a Period (.),") + CR +
                QStringLiteral("a Dash (-),") + CR + QStringLiteral("a Slash (/),") + CR + QStringLiteral("a Colon (:),") + CR +
                QStringLiteral("a Comma (,),") + CR + QStringLiteral("your Currency Sign (") + App().CurrencySymbol +
                QStringLiteral(") ,") + CR + QStringLiteral("or a Dollar Sign ($)."));
    rows.box[size_t(index)]->setFocus();
    return false;
}

std::vector<DERow> DataEntryPanelValues(const DataEntryPanelRows& rows) {
    std::vector<DERow> out;
    for (int i = 0; i < kDataEntryRows; ++i) {
        const size_t k = size_t(i);
        out.push_back({SingleAmpersands(rows.label[k]->text()), rows.box[k]->note(), !rows.label[k]->isHidden()});
    }
    return out;
}

// ---- NoteBox ------------------------------------------------------------------------------

NoteBox::NoteBox(QWidget* parent) : PlainTextBox(parent) {
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_setting) m_rawValid = false;
    });
}

// A CR LF is a paragraph of the box, a lone LF or CR a line break inside one.
void NoteBox::setNote(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            shown += QChar::ParagraphSeparator;
            ++i;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            shown += QChar::LineSeparator;
        } else {
            shown += c;
        }
    }
    m_raw = text;
    m_rawValid = true;
    m_setting = true;
    setPlainText(shown);
    m_setting = false;
}

QString NoteBox::note() const {
    if (m_rawValid) return m_raw;
    QString out;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        if (b != document()->begin()) out += QStringLiteral("\r\n");
        QString line = b.text();
        line.replace(QChar::LineSeparator, QLatin1Char('\n'));
        out += line;
    }
    return out;
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_DataEntryPanelUi.cpp"
