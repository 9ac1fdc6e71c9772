#include "app/ErrorBoxes.h"

#include "platform/UiService.h"

namespace brv {

QString ModuleErrorText(const QString& procedure, const QString& module, const ProcError& error) {
    return QStringLiteral("Error: %1\nOccurred at:  %2 of Module %3\nDescription:%4")
        .arg(error.number())
        .arg(procedure, module, error.description());
}

void ShowModuleError(const QString& procedure, const QString& module, const ProcError& error) {
    Ui().msgBox(ModuleErrorText(procedure, module, error), vb::vbExclamation);
}

void ShowFormError(const QString& procedure, const QString& form, const ProcError& error) {
    Ui().msgBox(QStringLiteral("Error %1 (%2)\nProcedure: %3 of Form %4")
                    .arg(error.number())
                    .arg(error.description(), procedure, form),
                vb::vbOKOnly);
}

void ShowProcedureError(const QString& procedure, const QString& module, const ProcError& error) {
    Ui().msgBox(QStringLiteral("Error %1 (%2)\nProcedure: %3 of Module %4")
                    .arg(error.number())
                    .arg(error.description(), procedure, module),
                vb::vbOKOnly);
}

void ShowInlineProcedureError(const QString& procedure, const QString& module, const ProcError& error) {
    Ui().msgBox(QStringLiteral("Error %1 (%2) in procedure %3 of Module %4")
                    .arg(error.number())
                    .arg(error.description(), procedure, module),
                vb::vbOKOnly);
}

ProcError asProcError(const std::exception& e) {
    if (auto p = dynamic_cast<const ProcError*>(&e)) return *p;
    return ProcError(5, QString::fromUtf8(e.what()));
}

} // namespace brv
