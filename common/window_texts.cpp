#include "common/window_texts.h"

#include "common/text_fit.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace common {
namespace {

// One kept text: a child of the control it is set on, named by its role.
class KeptText : public QObject {
public:
    KeptText(QObject* target, const QString& key, std::function<void()> apply)
        : QObject(target), apply_(std::move(apply))
    {
        setObjectName(key);
    }
    void Apply() const { apply_(); }
    void Replace(std::function<void()> apply) { apply_ = std::move(apply); }

private:
    std::function<void()> apply_;
};

const char* RoleKey(TextRole role)
{
    switch (role) {
    case TextRole::Text: return "text";
    case TextRole::WindowTitle: return "windowTitle";
    case TextRole::ToolTip: return "toolTip";
    case TextRole::AccessibleName: return "accessibleName";
    case TextRole::AccessibleDescription: return "accessibleDescription";
    case TextRole::Placeholder: return "placeholderText";
    }
    return "text";
}

void Set(QObject* target, TextRole role, const QString& text)
{
    auto* widget = qobject_cast<QWidget*>(target);
    switch (role) {
    case TextRole::Text:
        if (auto* label = qobject_cast<QLabel*>(target)) label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(target)) button->setText(text);
        else if (auto* box = qobject_cast<QGroupBox*>(target)) box->setTitle(text);
        else if (auto* menu = qobject_cast<QMenu*>(target)) menu->setTitle(text);
        else if (auto* action = qobject_cast<QAction*>(target)) action->setText(text);
        else if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->setText(text);
        return;
    case TextRole::WindowTitle:
        if (widget) widget->setWindowTitle(text);
        return;
    case TextRole::ToolTip:
        if (widget) widget->setToolTip(text);
        else if (auto* action = qobject_cast<QAction*>(target)) action->setToolTip(text);
        return;
    case TextRole::AccessibleName:
        if (widget) widget->setAccessibleName(text);
        return;
    case TextRole::AccessibleDescription:
        if (widget) widget->setAccessibleDescription(text);
        return;
    case TextRole::Placeholder:
        if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->setPlaceholderText(text);
        return;
    }
}

// The kept texts among objects (dynamic_cast, as the class has no meta-object
// of its own for qobject_cast to tell it by).
// Guarded: a text set again may take a control with its texts away.
std::vector<QPointer<const KeptText>> Kept(const QList<QObject*>& objects)
{
    std::vector<QPointer<const KeptText>> kept;
    for (const QObject* o : objects)
        if (const auto* k = dynamic_cast<const KeptText*>(o)) kept.push_back(k);
    return kept;
}

KeptText* KeptOf(QObject* target, const QString& key)
{
    for (QObject* o : target->children())
        if (auto* k = dynamic_cast<KeptText*>(o); k && k->objectName() == key) return k;
    return nullptr;
}

// The window a kept text belongs to: its control's, or for a menu and its
// actions the window of the menu bar or widget holding it (a menu is a
// popup window of its own).
QWidget* WindowOf(const QObject* kept)
{
    for (QObject* o = kept->parent(); o; o = o->parent())
        if (auto* widget = qobject_cast<QWidget*>(o); widget && widget->windowType() != Qt::Popup)
            return widget->window();
    return nullptr;
}

}  // namespace

TrText::TrText(const QString& fixed) : fixed_(true)
{
    if (!fixed.isEmpty()) make_ = [fixed] { return fixed; };
}

void SetText(QObject* target, const char* key, std::function<void()> apply)
{
    const QString name = QString::fromLatin1(key);
    KeptText* kept = KeptOf(target, name);
    if (!apply) {
        delete kept;
        return;
    }
    if (kept) kept->Replace(apply);
    else kept = new KeptText(target, name, apply);
    kept->Apply();
}

void SetText(QObject* target, TextRole role, TrText text)
{
    if (!text || text.Fixed()) {
        Set(target, role, text());
        SetText(target, RoleKey(role), std::function<void()>());
        return;
    }
    SetText(target, RoleKey(role), [target, role, text = std::move(text)] { Set(target, role, text()); });
}

void ApplyTexts(QWidget* window)
{
    for (const QPointer<const KeptText>& kept : Kept(window->findChildren<QObject*>()))
        if (kept && WindowOf(kept) == window) kept->Apply();
}

namespace {

std::function<void(QWidget*)>& RetranslatedStep()
{
    static std::function<void(QWidget*)> step;
    return step;
}

}  // namespace

void OnTextsRetranslated(std::function<void(QWidget*)> step) { RetranslatedStep() = std::move(step); }

void TextsRetranslated(QWidget* window)
{
    // The new texts may be longer than the old: the windows standing at
    // their designed places are fitted to them again.
    FitAgainIfFitted(window);
    if (RetranslatedStep()) RetranslatedStep()(window);
}

void ApplyTextsOf(QObject* target)
{
    for (const QPointer<const KeptText>& kept : Kept(target->children()))
        if (kept) kept->Apply();
}

bool TranslatedToEnglish()
{
    // Each program's English catalogue gives this code of the source
    // language as "en"; no translation or another one leaves it.
    return QCoreApplication::translate("common::WindowTexts", "cs", "code of the language the windows speak")
           == QLatin1String("en");
}

}  // namespace common
