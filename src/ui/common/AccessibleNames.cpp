/*
 * Gives a screen reader something to say for each control of a window, and installs an
 * accessibility factory for HoverPicture and for named QComboBox widgets.
 * NameControlsFromTheirTexts first makes sure the factory is installed, then walks every
 * descendant widget of root. For each control it copies the tooltip into an empty description and,
 * when the control has no name, takes the first non-empty of its caption, its buddy label's text
 * and its tooltip. RegisterAccessibleControls installs the factory only once per process.
 */
#include "ui/common/AccessibleNames.h"
#include "ui/common/WindowChrome.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QGroupBox>
#include <QLabel>

namespace {
bool isControl(const QWidget *w)
{
    // A HoverPicture is a label that may take no focus, so it is named here explicitly.
    return w->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const HoverPicture *>(w);
}

QString withoutKeyMark(QString caption)
{
    // "&Fermer" becomes "Fermer"; simplified() also trims the ends and collapses inner runs of
    // whitespace into single spaces.
    return caption.remove(QLatin1Char('&')).simplified();
}

// The text of the label that names this control, if one does.
QString buddyCaption(const QWidget *control)
{
    // Searches every label of the control's top-level window, not only its siblings; the first
    // label whose buddy is the control wins.
    const QWidget *window = control->window();
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy() == control)
            return withoutKeyMark(label->text());
    }
    return QString();
}

QString captionOf(const QWidget *w)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return withoutKeyMark(button->text());
    if (const auto *box = qobject_cast<const QGroupBox *>(w))
        return withoutKeyMark(box->title());
    return QString();
}

// A picture that acts as a button: its name is its tooltip, its action a press.
class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(HoverPicture *picture)
        : QAccessibleWidget(picture, QAccessible::Button)
    {
        // clicked() is registered as the picture's controlling signal, the one through which it
        // acts on other objects.
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &actionName) override
    {
        // A press on a disabled picture does nothing; otherwise it emits the same clicked() that a
        // mouse release does.
        if (actionName == pressAction() && widget()->isEnabled())
            emit static_cast<HoverPicture *>(widget())->clicked();
    }
};

// A drop-down list read by its label, its choice as its value. Qt's own
// reads the choice as the name on Unix ("Toutes"), which says nothing of
// what is being chosen.
class LabelledComboBoxAccessible : public QAccessibleWidget {
public:
    explicit LabelledComboBoxAccessible(QComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // Only the value is replaced; the name still comes from the base class, which reads the
        // accessible name that controlFactory requires.
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }

    // The list that drops down, and the typing field of an editable one.
    int childCount() const override { return box()->lineEdit() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        // Child 0 is always the drop-down view; child 1 exists only for an editable box.
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->lineEdit() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    // Position queries find no child, so a hit test stops at the box itself.
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override
    {
        return QStringList {showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        // Actions other than show-menu and press go to the base class.
        if (actionName != showMenuAction() && actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // Both show-menu and press toggle the popup: they hide it when its view is visible and
        // show it otherwise.
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *controlFactory(const QString &className, QObject *object)
{
    // Qt asks the factory for each object it needs an interface for; returning nullptr leaves the
    // object to Qt's own interfaces.
    Q_UNUSED(className);
    if (auto *picture = qobject_cast<HoverPicture *>(object))
        return new PictureButtonAccessible(picture);
    // Only a named list: the others keep Qt's reading.
    if (auto *box = qobject_cast<QComboBox *>(object); box && !box->accessibleName().isEmpty())
        return new LabelledComboBoxAccessible(box);
    return nullptr;
}
} // namespace

void NameControlsFromTheirTexts(QWidget *root)
{
    // Registered before the walk, so controls read later get the custom interfaces.
    RegisterAccessibleControls();
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!isControl(w))
            continue;
        const QString tip = w->toolTip().trimmed();
        // A description already set is never overwritten.
        if (w->accessibleDescription().isEmpty() && !tip.isEmpty())
            w->setAccessibleDescription(tip);
        // An existing name is kept, but the tooltip may still have become the description just
        // above.
        if (!w->accessibleName().isEmpty())
            continue;
        QString name = captionOf(w);
        if (name.isEmpty())
            name = buddyCaption(w);
        if (name.isEmpty())
            name = tip;
        if (!name.isEmpty())
            w->setAccessibleName(name);
    }
}

void RegisterAccessibleControls()
{
    // A function-local static initialised by a lambda: it runs once per process, and the C++
    // language guarantees that initialisation is thread-safe.
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
