#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace pabx {

class ExtDirectory;

// What one cell of the trunk or extension grid shows. No colour: the grid's normal background.
struct LineCell {
    QString text;
    std::optional<QColor> color;
    friend bool operator==(const LineCell&, const LineCell&) = default;
};

// One call in progress of the call overview. Ports and trunk are -1 when not involved.
struct OverviewSlot {
    bool inUse = false;
    int firstExt = -1;
    int secondExt = -1;
    int trunk = -1;
    QString text;
};

// The live picture of the lines, built only from the switch's state reports (types 91 and 92):
// trunk cells, extension cells of both pages, the eight indicators and the call overview.
// Nothing is stored; the picture starts empty at each start. Views follow the change signals.
class LineState : public QObject {
    Q_OBJECT
public:
    static constexpr int ExtPorts = 512;
    static constexpr int Trunks = 32;
    static constexpr int Indicators = 8;
    static constexpr int OverviewSlots = 33;

    explicit LineState(const ExtDirectory& directory, QObject* parent = nullptr);

    // A type-91 line: one state change of an extension or trunk. Malformed lines change nothing.
    void ShowLineEvent(const QString& line);
    // A type-92 line: one indicator on or off.
    void ShowIndicator(const QString& line);

    // Ports outside 0-511 are ignored.
    void SetExtCell(int port, const QString& text, std::optional<QColor> color);
    // Trunks outside 0-31 are ignored.
    void SetTrunkCell(int trunk, const QString& text, std::optional<QColor> color);
    // The lowest free slot, filled; -1 (nothing listed) when all 33 are in use.
    int AddOverview(int firstExt, int secondExt, int trunk, const QString& text);
    // Empties every slot naming the port as first or second extension (-1 never matches).
    void ClearOverviewByExtension(int port);
    // Empties every slot naming the trunk.
    void ClearOverviewByTrunk(int trunk);

    LineCell extCell(int port) const;
    LineCell trunkCell(int trunk) const;
    bool indicatorOn(int indicator) const;
    OverviewSlot overview(int slot) const;

    // "1W" for trunk 0.
    static QString trunkText(int trunk);

signals:
    void extCellChanged(int port);
    void trunkCellChanged(int trunk);
    void indicatorChanged(int indicator);
    void overviewChanged(int slot);

private:
    QString number(int port) const;
    void clearOverviewWhere(const std::function<bool(const OverviewSlot&)>& names);

    const ExtDirectory& directory_;
    QVector<LineCell> ext_;
    QVector<LineCell> trunks_;
    QVector<bool> indicators_;
    QVector<OverviewSlot> overview_;
};

} // namespace pabx
