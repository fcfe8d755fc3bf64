#include "controls/AccessibleTree.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QWidget>

namespace {

const char* const VisibleOnlyProperty = "vardelVisibleControlsOnly";

bool isListed(const QWidget* child) {
    return !child->isWindow() && !child->isHidden() && child->width() > 0 && child->height() > 0;
}

class VisibleControlsOnly : public QAccessibleWidget {
public:
    VisibleControlsOnly(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(listed().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = listed();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(listed().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> listed() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            if (object->isWidgetType() && isListed(static_cast<QWidget*>(object)))
                children << static_cast<QWidget*>(object);
        }
        return children;
    }
};

QAccessibleInterface* visibleControlsOnlyFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType() || !object->property(VisibleOnlyProperty).toBool())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    QAccessible::Role role = QAccessible::Client;
    if (widget->isWindow())
        role = qobject_cast<QDialog*>(widget) != nullptr ? QAccessible::Dialog : QAccessible::Window;
    return new VisibleControlsOnly(widget, role);
}

} // namespace

void installVisibleControlsOnlyRule() {
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(visibleControlsOnlyFactory);
    installed = true;
}

void listOnlyVisibleControls(QWidget* container) {
    installVisibleControlsOnlyRule();
    container->setProperty(VisibleOnlyProperty, true);
}

void announceVisibleControlsChanged(QWidget* container) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(container, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}
