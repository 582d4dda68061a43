#pragma once
// The base of every grid's table model: rows and columns of texts over a part of the project,
// read from the project document and written through it. A grid derives from it, says which
// groups it shows, and answers four questions: how many rows, the column titles, a cell's text and
// how a typed text is written back. The base turns Latin-1 into QString and back, writes through
// the document (so every other view of those groups hears of the change) and refreshes itself when
// the groups it shows change elsewhere.
//
//     class DemandStepTable : public ProjectTableModel {
//     public:
//         explicit DemandStepTable(ProjectDocument& document)
//             : ProjectTableModel(document, ProjectGroup::Economy) {}
//     protected:
//         int rows(const ProjectModel&) const override { return maxDemandSteps; }
//         ...
//     };
#include "common/project_document.h"

#include <QAbstractTableModel>

#include <string>
#include <vector>

namespace haldrix {

class ProjectTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    ProjectTableModel(ProjectDocument& document, ProjectGroups shownGroups, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

protected:
    virtual int rows(const ProjectModel& model) const = 0;
    // Latin-1 titles; their count is the column count.
    virtual std::vector<std::string> columnTitles() const = 0;
    virtual std::string cellText(const ProjectModel& model, int row, int column) const = 0;
    // Writes a typed text into the model; false when the text is refused (the cell keeps its
    // text; the grid's form says why).
    virtual bool writeCell(ProjectModel& model, int row, int column, const std::string& text) = 0;
    virtual bool isEditable(int /*row*/, int /*column*/) const { return true; }

    ProjectDocument& document() { return document_; }

private:
    // A valid cell of this model.
    bool shows(const QModelIndex& index) const;
    void projectChanged(ProjectGroups groups);

    ProjectDocument& document_;
    ProjectGroups shownGroups_;
    bool writing_ = false;  // a change that this model's own setData() makes
};

}  // namespace haldrix
