/*
 * Keeps the failed wake-ups in the order they were announced and rebuilds the label from them on
 * each announcement. acknowledge empties the list and hides the bar, so the next failure starts a
 * fresh list.
 */
#include "wakeup/WakeAlarmBar.h"

#include "wakeup/WakeTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace pabx {

WakeAlarmBar::WakeAlarmBar(QWidget* parent)
    : QFrame(parent), lblAlarm(new QLabel(this)),
      btnAcknowledge(new QPushButton(WakeText::AlarmAcknowledge, this)) {
    setObjectName(QStringLiteral("WakeAlarmBar"));
    setStyleSheet(QStringLiteral("#WakeAlarmBar { background: rgb(220, 40, 40); }"
                                 "#WakeAlarmBar QLabel { color: white; font-weight: bold; }"));
    lblAlarm->setWordWrap(true);
    btnAcknowledge->setToolTip(WakeText::AlarmAcknowledgeTip);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 4, 10, 4);
    layout->addWidget(lblAlarm, 1);
    layout->addWidget(btnAcknowledge);
    connect(btnAcknowledge, &QPushButton::clicked, this, &WakeAlarmBar::acknowledge);
    // The bar starts hidden and first appears with announce.
    hide();
}

void WakeAlarmBar::announce(const QString& entry) {
    entries_.append(entry);
    showEntries();
    show();
}

void WakeAlarmBar::acknowledge() {
    entries_.clear();
    lblAlarm->clear();
    hide();
}

QString WakeAlarmBar::text() const {
    return lblAlarm->text();
}

void WakeAlarmBar::showEntries() {
    // For example, with 7 entries and ListedEntries at 5, hidden is 2. The label then shows the
    // newest five entries, followed by the alarmMore(2) note, all joined after the heading.
    const qsizetype hidden = std::max<qsizetype>(0, entries_.size() - ListedEntries);
    QStringList lines = entries_.mid(hidden);
    if (hidden > 0)
        lines.append(WakeText::alarmMore(int(hidden)));
    lblAlarm->setText(WakeText::AlarmHeading + lines.join(QStringLiteral("；")));
}

} // namespace pabx
