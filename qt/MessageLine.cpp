#include "MessageLine.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace {

// The line's notice: what it last announced.
class NoticeAccessible : public QAccessibleObject
{
public:
    NoticeAccessible(QObject* notice, MessageLine* line) : QAccessibleObject(notice), line_(line) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(line_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? line_->announcement() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !line_->isVisible();
        return state;
    }
    // Where the line is, so that reviewing the screen finds the notice there.
    QRect rect() const override { return parent()->rect(); }

private:
    MessageLine* line_;
};

class MessageLineAccessible : public QAccessibleWidget
{
public:
    explicit MessageLineAccessible(MessageLine* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(line()->notice()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == line()->notice() ? 0 : -1;
    }

private:
    MessageLine* line() const { return static_cast<MessageLine*>(widget()); }
};

QAccessibleInterface* messageLineFactory(const QString&, QObject* object)
{
    if (auto* line = qobject_cast<MessageLine*>(object))
        return new MessageLineAccessible(line);
    auto* line = object ? qobject_cast<MessageLine*>(object->parent()) : nullptr;
    if (line && object == line->notice())
        return new NoticeAccessible(object, line);
    return nullptr;
}

} // namespace

MessageLine::MessageLine(QWidget* parent) : QLabel(parent), notice_(new QObject(this))
{
    // Installed after the application's own factories, so asked before them.
    QAccessible::installFactory(messageLineFactory);
}

// The notice goes first, while the line its accessible object reads is still whole.
MessageLine::~MessageLine()
{
    delete notice_;
    notice_ = nullptr;
}

void MessageLine::announce(const QString& words)
{
    announcement_ = words;
    // The name change lets a screen reader's cache forget the old text before the notice shows.
    QAccessibleEvent renamed(notice_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(notice_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(words);
}
