/*
 * Passes a label's input on through callbacks given at construction, all of which must be
 * callable. The mouse goes straight to the press and release reports, while assistive technology
 * comes through the accessible interface made by the factory and ends in activate().
 */
#include "LinkLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>

namespace {

// The label as a link, named by its text unless it has a name of its own.
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return link()->text();
        return QAccessibleWidget::text(t);
    }
    // The press action stands first because the first action counts as the default.
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            link()->activate();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    // The cast holds because linkFactory makes this interface for a LinkLabel only.
    LinkLabel* link() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* linkFactory(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<LinkLabel*>(object))
        return new LinkAccessible(label);
    // Null lets the next factory try.
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(QWidget* clientArea, Report pressed, Report released, Activation activated)
    : QLabel(clientArea), pressed_(std::move(pressed)), released_(std::move(released)), activated_(std::move(activated))
{
    setCursor(Qt::PointingHandCursor);
    // Installed after the application's own factories, so asked before them.
    QAccessible::installFactory(linkFactory);
}

void LinkLabel::activate()
{
    // An accessible action does not pass through Qt's input events, which a disabled label or a
    // modal window would block, so both are checked here.
    const QWidget* modal = QApplication::activeModalWidget();
    if (isEnabled() && (!modal || modal == window()))
        activated_();
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_(mapToParent(event->position().toPoint()));
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the label that took the press, so the point may lie outside it.
    if (event->button() == Qt::LeftButton)
        released_(mapToParent(event->position().toPoint()));
    QLabel::mouseReleaseEvent(event);
}
