// The parts the export window is built from, one class each: the element list with the sort
// pairs below it, the six criteria pages, the output file with the saved definitions, and the
// summary tree with the exit. Each builds and lays out its controls and sets the window's
// members to them; the window's handlers, in the file of each part, work on those members.
// Also the list helpers the parts share: rows with a key, a check mark and a look.
#pragma once
#include "common/NamedWidgets.h"

#include <QString>
#include <QWidget>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace brv {

class frmExport;

namespace export_window {

using brv::named;

// A list of rows with one column; an empty header hides the header. checks: rows with check
// boxes.
QTreeWidget* rowList(QWidget* parent, const QString& name, const QString& header, int widthTwips, bool checks);
// A row with its key; a checkable row with its check mark, which counts as handled.
QTreeWidgetItem* addRow(QTreeWidget* list, const QString& key, const QString& text, bool checkable, bool checked = false);
QString keyOf(const QTreeWidgetItem* row);
QTreeWidgetItem* rowByKey(const QTreeWidget* list, const QString& key);
bool isChecked(const QTreeWidgetItem* row);
void setChecked(QTreeWidgetItem* row, bool checked);
// Bold and red, or plain black.
void markRow(QTreeWidgetItem* row, bool marked);
// Calls the handler when a row's check mark changes, by the user or from code; other changes
// of a row (its look) are passed over.
void onCheckChanged(QTreeWidget* list, QObject* context, const std::function<void(QTreeWidgetItem*)>& handler);

} // namespace export_window

// "Logbook Selection Criteria" with the element list, and the sort pairs under it.
class ExportElementsPanel : public QWidget {
    Q_OBJECT
public:
    ExportElementsPanel(frmExport& w, QWidget* parent);
};

// Page "Logbook": the categories, the shown category's fields and the select-all box.
class ExportCategoriesPage : public QWidget {
    Q_OBJECT
public:
    ExportCategoriesPage(frmExport& w, QWidget* parent);
};

// Page "Date": the date type and the two dates.
class ExportDatesPage : public QWidget {
    Q_OBJECT
public:
    ExportDatesPage(frmExport& w, QWidget* parent);
};

// Pages "Pro Type", "Concierge" and "Group": a heading over a list with check boxes.
class ExportListPage : public QWidget {
    Q_OBJECT
public:
    ExportListPage(const QString& heading, QTreeWidget*& list, const QString& listName, QWidget* parent);
};

// Page "Status": the status and whether cancelled entries count.
class ExportStatusPage : public QWidget {
    Q_OBJECT
public:
    ExportStatusPage(frmExport& w, QWidget* parent);
};

// The output file with Browse, the saved definitions with Save and Delete, and Create Export.
class ExportFilePanel : public QWidget {
    Q_OBJECT
public:
    ExportFilePanel(frmExport& w, QWidget* parent);
};

// "Search Details": the summary tree, with the exit under it.
class ExportDetailsPanel : public QWidget {
    Q_OBJECT
public:
    ExportDetailsPanel(frmExport& w, QWidget* parent);
};

} // namespace brv
