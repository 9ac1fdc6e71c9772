// The custom printed forms of the logbook categories: one DEFormS row per category (page,
// font, fixed fields, logo, closing), its DEFormD rows (the design captions it prints, in
// printing order) and its additional text (text store, type "A" under the form's ID).
#pragma once
#include "logbook/EntryWindowReads.h"
#include "platform/Db.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

namespace brv {

// A form as the set-up window edits it.
struct CustomForm {
    DEFormSettings settings; // settings.formId: the stored form, 0 while none is stored
    QStringList fields;      // the captions printed, in printing order
};

// Saves a category's form in one transaction: a new form row (when settings.formId is 0) or
// the stored one updated, its additional text replaced and its fields rewritten. Answers the
// form's ID, or 0 after a failure (its box shown; nothing is kept).
qint32 SaveDEForm(qint32 logTypeId, const CustomForm& form);
// Removes a form with its fields and additional text in one transaction: 0, or the number of
// the error that stopped it (nothing shown, nothing removed).
qint32 DeleteDEForm(qint32 formId);

// The stored form of a category for the set-up window: 0 and the form, kNoForm when the
// category has none, or the negative error number after a failed read (nothing shown).
constexpr qint32 kNoForm = 1;
struct LoadedForm {
    qint32 result = kNoForm;
    CustomForm form;
};
LoadedForm GetDEFormDesign(qint32 logTypeId);

// The set-up window's save: as SaveDEForm, given the category's form as the window loaded it
// (none, or the form): a form another desk saved or made since is not overwritten (changed
// elsewhere, no box), and once saved `loaded` holds the form as stored; two desks saving one
// category's form wait for each other. Failed after a failure (its box shown).
db::SaveResult SaveDEForm(qint32 logTypeId, const CustomForm& form, LoadedForm& loaded);
// The same on a connection of the caller's; errors reach the caller (`stage`, when given,
// names the step they stopped in).
db::SaveResult SaveDEFormOn(db::Connection& c, qint32 logTypeId, const CustomForm& form, LoadedForm& loaded,
                            QString* stage = nullptr);

// A design save's step (run inside it): the captions the category's custom form prints follow
// their renames, as the form's print compares captions (without regard to letter case), the
// form's rows rewritten in their order; a form being saved at the time is waited for. No words.
struct DesignSaveChanges;
QStringList CarryFormCaptions(db::Connection& c, const DesignSaveChanges& changes);

// The reads of the printing (handed to the logbook area at start): the form's settings, or
// the no-form record (topMargin -99) when there is none or the read fails; the captions it
// prints in printing order (a failed read shows the module box); whether it has a form.
DEFormSettings GetFormSettings(qint32 logTypeId);
std::vector<QString> GetDEFormElements(qint32 formId);
bool HasDEFormS(qint32 logTypeId);

} // namespace brv
