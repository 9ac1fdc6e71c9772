#include "itineraries/InstallItinerariesUi.h"

#include "itineraries/DesignStore.h"
#include "itineraries/FormStore.h"
#include "itineraries/frmDEForm.h"
#include "itineraries/frmDEFormD.h"
#include "itineraries/frmDesignEdit.h"
#include "logbook/EntryWindowReads.h"
#include "requests/MainWindowSources.h"

namespace brv {

void InstallItineraries() {
    RegisterWindow(win::frmDesignEdit,
                   [](QWidget* owner, const CategoryDesignRequest& r) { return new frmDesignEdit(r, owner); });
    RegisterWindow(win::frmDEFormD, [](QWidget* owner, const CategoryDesignRequest& r) { return new frmDEFormD(r, owner); });
    RegisterWindow(win::frmDEForm, [](QWidget* owner, const CustomFormEntry& entry) { return new frmDEForm(entry, owner); });
    DataEntryDesignReads reads;
    reads.CheckForAnyDE = CheckForAnyDE;
    reads.GetDEDesign = GetDEDesign;
    reads.HasDEFormS = HasDEFormS;
    reads.GetFormSettings = GetFormSettings;
    reads.GetDEFormElements = GetDEFormElements;
    SetDataEntryDesignReads(std::move(reads));
    MainWindowSources::setElementLabels(GetUniqueDEs);
}

} // namespace brv
