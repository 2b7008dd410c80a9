/*
 * Shows a two-row grid for one port, with call-class names on top and each class's talk limit in
 * minutes below. The limits come from the port's CsCallLimit field, two characters per class. A
 * double click opens frmLimitTime for that class, and frmLimitTime sends the change. The grid
 * changes only when a reply reaches the listener this dialog registers on the ExtensionParameters
 * table. The destructor clears that listener, and bTalkLimitOpen reports whether one is
 * registered.
 */
#include "params/extensions/frmTalkLimit.h"

#include "link/Codecs.h"
#include "params/extensions/ExtCodec.h"
#include "params/extensions/ExtItems.h"
#include "params/extensions/ExtTexts.h"
#include "params/extensions/ExtensionParameters.h"
#include "params/grid/FlexGrid.h"
#include "params/extensions/frmLimitTime.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pabx {

namespace {
constexpr int ClassWidthTwips = 600;
constexpr int NameRow = 0;
constexpr int LimitRow = 1;
} // namespace

frmTalkLimit::frmTalkLimit(int port, ExtensionParameters& table, CommandSink& sink, bool stayOnTop,
                           QWidget* parent)
    : QDialog(parent, Qt::Tool | (stayOnTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags())), port_(port),
      table_(table), sink_(sink), stayOnTop_(stayOnTop) {
    setObjectName(QStringLiteral("frmTalkLimit"));
    setWindowTitle(ExtText::TalkLimitTitle);
    setModal(true);
    MSFlexGrid1 = new QTableWidget(2, CallClassCount, this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A missing field falls back to NoCallLimits before callLimitsOf turns it into the string the
    // loop slices.
    const QString limits = callLimitsOf(
        extFieldValue(table.database(), port, QStringLiteral("CsCallLimit")).value_or(NoCallLimits));
    // The width starts at two pixels for the grid's frame and grows by each column's pixel width,
    // so the grid fits its columns with both scroll bars off.
    int width = 2;
    for (int c = 0; c < CallClassCount; ++c) {
        MSFlexGrid1->setColumnWidth(c, twipsToPixels(ClassWidthTwips, this));
        width += MSFlexGrid1->columnWidth(c);
        auto* name = new QTableWidgetItem(callClassNames()[c]);
        name->setTextAlignment(Qt::AlignCenter);
        name->setBackground(FixedCellColour);
        MSFlexGrid1->setItem(NameRow, c, name);
        // Class c reads characters 2c and 2c+1; for example, class 3 reads characters 6 and 7. A
        // pair HexValue cannot read shows 0.
        auto* limit = new QTableWidgetItem(QString::number(HexValue(limits.mid(c * 2, 2)).value_or(0)));
        limit->setTextAlignment(Qt::AlignCenter);
        MSFlexGrid1->setItem(LimitRow, c, limit);
    }
    // The height is two row heights plus the frame; it is fixed so the dialog's SetFixedSize
    // layout wraps the grid exactly.
    MSFlexGrid1->setFixedSize(width, MSFlexGrid1->rowHeight(0) * 2 + 2);
    MSFlexGrid1->setCurrentCell(LimitRow, 0);
    connect(MSFlexGrid1, &QTableWidget::cellDoubleClicked, this,
            [this](int, int column) { editLimit(column); });

    auto* close = new QPushButton(ExtText::Close);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSFlexGrid1);
    layout->addWidget(close, 0, Qt::AlignCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The listener is registered only after every limit item exists, so showLimit always finds its
    // cell.
    table_.setTalkLimitListener([this](int replyPort, int callClass, int minutes) {
        // Only the replies of the port on show: a batch may be answering for other ports meanwhile.
        if (replyPort == port_)
            showLimit(callClass, minutes);
    });
}

frmTalkLimit::~frmTalkLimit() {
    // The listener captures this, so it must be removed before the dialog goes away, or the table
    // would call into a destroyed dialog.
    table_.setTalkLimitListener({});
}

bool frmTalkLimit::bTalkLimitOpen() const {
    return table_.talkLimitListening();
}

void frmTalkLimit::showLimit(int callClass, int minutes) {
    // A class with no item, which means one outside 0 to CallClassCount - 1, is ignored.
    if (QTableWidgetItem* item = MSFlexGrid1->item(LimitRow, callClass))
        item->setText(QString::number(minutes));
}

void frmTalkLimit::editLimit(int callClass) {
    if (callClass < 0 || callClass >= CallClassCount)
        return;
    // The dialog is modal and lives on the stack, so exec() blocks until it is sent or cancelled.
    // The grid shows the new value only when the switch's reply comes back.
    frmLimitTime dialog(port_, callClass, sink_, stayOnTop_, this);
    dialog.exec();
}

} // namespace pabx
