#pragma once

#include <QAbstractScrollArea>
#include <QStringList>
#include <QWidget>

namespace pabx::test {

// What is drawn on top of something else below root: visible sibling widgets whose rectangles
// meet, and widgets that stick out of their parent (and are cut off there). Scroll areas keep
// their own inner parts (viewport, scroll bars) and are looked into only through the viewport.
inline QStringList overlappingWidgets(const QWidget* root) {
    QStringList faults;
    const auto name = [](const QWidget* w) {
        return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), w->objectName());
    };
    QList<const QWidget*> parents{root};
    while (!parents.isEmpty()) {
        const QWidget* parent = parents.takeFirst();
        // What a scroll area shows through its viewport may be larger than the viewport.
        const auto* area = parent->parentWidget()
                               ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget())
                               : nullptr;
        const bool scrolled = area && area->viewport() == parent;
        QList<const QWidget*> shown;
        for (const QObject* object : parent->children()) {
            const auto* child = qobject_cast<const QWidget*>(object);
            if (!child || child->isWindow() || !child->isVisibleTo(root))
                continue;
            shown.append(child);
            if (!scrolled && !parent->rect().contains(child->geometry()))
                faults << name(child) + QStringLiteral(" sticks out of ") + name(parent);
        }
        if (const auto* scroll = qobject_cast<const QAbstractScrollArea*>(parent)) {
            parents.append(scroll->viewport());
            continue;
        }
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j)
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    faults << name(shown[i]) + QStringLiteral(" overlaps ") + name(shown[j]);
            parents.append(shown[i]);
        }
    }
    return faults;
}

} // namespace pabx::test
