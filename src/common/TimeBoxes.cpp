#include "common/TimeBoxes.h"

#include <QComboBox>

namespace brv {

namespace {

// Marks the entry a time put in the minute's list.
constexpr int kAddedMinute = Qt::UserRole + 1;

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The entries times put in the minute's list go, but for the one of `keep` (-1: every one).
void dropAddedMinutes(QComboBox* minute, int keep = -1) {
    for (int i = minute->count() - 1; i >= 0; --i)
        if (minute->itemData(i, kAddedMinute).toBool() && minute->itemText(i).toInt() != keep) minute->removeItem(i);
}

// The entry of the minute, put in before the first later one when the list lacks it.
int minuteEntry(QComboBox* minute, int m) {
    const int found = minute->findText(twoDigits(m), Qt::MatchExactly);
    if (found >= 0) return found;
    int at = 0;
    while (at < minute->count() && minute->itemText(at).toInt() < m) ++at;
    minute->insertItem(at, twoDigits(m));
    minute->setItemData(at, true, kAddedMinute);
    return at;
}

} // namespace

void ShowTime(const TimeBoxes& boxes, const QTime& time) {
    if (!time.isValid()) return ClearTime(boxes);
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    boxes.hour->setCurrentIndex(boxes.hour->findText(twoDigits(hour), Qt::MatchExactly));
    dropAddedMinutes(boxes.minute, time.minute());
    boxes.minute->setCurrentIndex(minuteEntry(boxes.minute, time.minute()));
    boxes.half->setCurrentIndex(boxes.half->findText(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM")));
}

void ClearTime(const TimeBoxes& boxes) {
    for (QComboBox* box : {boxes.hour, boxes.minute, boxes.half}) box->setCurrentIndex(-1);
    dropAddedMinutes(boxes.minute);
}

QTime ShownTime(const TimeBoxes& boxes) {
    if (boxes.hour->currentIndex() < 0 || boxes.minute->currentIndex() < 0 || boxes.half->currentIndex() < 0) return {};
    bool hourOk = false, minuteOk = false;
    const int hour = boxes.hour->currentText().toInt(&hourOk);
    const int minute = boxes.minute->currentText().toInt(&minuteOk);
    const QString half = boxes.half->currentText();
    if (!hourOk || !minuteOk || hour < 1 || hour > 12 || minute < 0 || minute > 59 ||
        (half != QLatin1String("AM") && half != QLatin1String("PM")))
        return {};
    return QTime(hour % 12 + (half == QLatin1String("PM") ? 12 : 0), minute);
}

} // namespace brv
