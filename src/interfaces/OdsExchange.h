// The limousine dispatch exchange's two files: the request the desk writes for the dispatch
// program (one "key:value" line each) and the answer the program leaves (the entry's ID and
// the confirmation number). Both are worked out here from plain values; the entry window
// gathers them and runs the program.
#pragma once
#include "interfaces/OdsStore.h"
#include "logbook/LimousineDispatch.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace brv {

// One mapping row with the caption of the data-entry field that supplies it ("" when the
// field is gone).
struct OdsMappedField {
    OdsFieldMapping mapping;
    QString label;
};

struct OdsRequest {
    enum class Outcome { Ready, NoBillingCodes, Incomplete, Error };
    Outcome outcome = Outcome::Error;
    QStringList lines;        // the file's lines, the request type last
    int confirmationRow = -1; // the data-entry row of the confirmation number
    QString problem;          // why the request is incomplete
    long errorNumber = 0;     // an error's number and text (Outcome::Error)
    QString errorText;
};

// The request for an entry, checked as the dispatch requires. Control characters in a value
// become blanks, so no value adds a line of its own.
OdsRequest ValidateODS(const OdsEntry& entry, const std::vector<OdsMappedField>& mapping,
                       const std::vector<OdsBillingCode>& codes, OdsSendKind kind, const QDate& today);

// The request file's bytes: the lines in the Western code page, each ended by CR LF.
QByteArray OdsRequestBytes(const QStringList& lines);

struct OdsAnswer {
    QString logId;          // the value of the first line
    QString confirmation;   // and of the second
};

// The answer file's first two values (the text after each line's first ":", or the whole line);
// none when it holds fewer than two lines. Lines end at CR LF or a lone CR, not at a lone LF.
std::optional<OdsAnswer> ReadOdsAnswer(const QByteArray& bytes);

// The whole exchange for an entry, with the site's property ID and the user's e-mail address
// and telephone added: checks it and writes the request file ("OdsIN.txt" in the
// user's data folder, readable by the user alone), runs "OdsLimo.exe" from the program's folder
// with the file's path and waits for it at most OdsWaitLimitMs(), the entry window out of sight
// meanwhile (showWindow(false), then showWindow(true)), and reads the answer ("OdsRet.txt").
// An answer left by an earlier exchange is removed before the program runs. A program that
// has not ended within the limit is left running and its answer is not read: the user is told,
// and the entry stays as it was. Every problem is shown here, once the idle log-off is no more
// held off; a confirmation comes back with the hold still on and the completion's box, for the
// window to write the confirmation into its row, keep it, release the hold and tell the user.
OdsTransmission TransmitToODS(const OdsEntry& entry, OdsSendKind kind, const std::function<void(bool)>& showWindow);

// The longest the desk waits for the dispatch program, which blocks the desk meanwhile: two
// minutes. Tests shorten it.
int OdsWaitLimitMs();
void SetOdsWaitLimitMs(int ms);

// The dispatch program's path: "OdsLimo.exe" in the program's folder.
QString OdsProgramPath();

} // namespace brv
