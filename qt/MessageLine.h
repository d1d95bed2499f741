#pragma once

#include <QLabel>

// The table's message line. Assistive technology sees it as a status bar holding one notice, the
// line's latest announcement. A screen reader speaks a notice whenever it appears, whatever has the
// focus; Orca, for one, says no role name first for a notice inside a status bar.
class MessageLine : public QLabel
{
    Q_OBJECT

public:
    explicit MessageLine(QWidget* parent);
    ~MessageLine() override;

    // Has assistive technology speak these words now. They stay the notice's text until the next.
    void announce(const QString& words);
    QString announcement() const { return announcement_; }

    // The notice as assistive technology sees it: a child of the line's own object.
    QObject* notice() const { return notice_; }

signals:
    // The words just announced, for whoever keeps a record of them.
    void announced(const QString& words);

private:
    QObject* notice_;
    QString announcement_;
};
