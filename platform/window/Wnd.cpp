/*
 * Binds a window object to a Qt widget and carries the calls made on it over to that widget.
 * SubclassWindow attaches the object, after which a WindowHook feeds it the widget's events; many
 * of the handlers near the end answer with Default(), which hands the current event back to the
 * widget. FromHandle goes from widget to object and makes a wrapper without a hook where nobody
 * bound one. A null m_hWnd means not bound, and methods that need the widget then do nothing or
 * return an empty value. Commands and sent messages take another path, through the message maps.
 */
#include "platform/window/Wnd.h"

#include "platform/QtText.h"
#include "platform/draw/QtConversions.h"
#include "platform/system/ModulePath.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinApp.h"
#include "platform/window/WindowHook.h"
#include "platform/window/WindowTree.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace
{

constexpr const char* kWrapperOwnerName = "mirsekdofWrapperOwner";

// Keeps a wrapper CWnd for a widget nobody bound, for as long as the widget lives.
class WrapperOwner : public QObject
{
public:
    // As a child of the widget it is destroyed with it and takes the wrapper along; the object
    // name is how SubclassWindow finds it.
    WrapperOwner(QWidget* widget, std::unique_ptr<CWnd> wrapper)
        : QObject(widget), m_wrapper(std::move(wrapper))
    {
        setObjectName(kWrapperOwnerName);
    }

private:
    std::unique_ptr<CWnd> m_wrapper;
};

class WrapperWnd : public CWnd
{
};

} // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    UnsubclassWindow();
}

// Fails when there is no widget or this object is already bound, so SubclassDlgItem fails for an
// unknown id.
bool CWnd::SubclassWindow(HWND window)
{
    if (!window || m_hWnd)
        return false;
    // A wrapper made for the window before it was bound gives way to this object.
    delete window->findChild<QObject*>(kWrapperOwnerName, Qt::FindDirectChildrenOnly);
    m_hWnd = window;
    WindowHook::SetWindowOf(window, this);
    // Made after m_hWnd is set, because the hook's constructor reads the widget through it.
    m_hook = std::make_unique<WindowHook>(*this);
    window->installEventFilter(m_hook.get());
    window->setMouseTracking(true); // mouse moves arrive without a pressed button, as here
    // The widget may go first, deleted by its Qt parent; clearing m_hWnd keeps later calls off it.
    // With the hook as context, the connection ends when the hook is reset.
    QObject::connect(window, &QObject::destroyed, m_hook.get(), [this] {
        m_timers.clear();
        m_hWnd = nullptr;
    });
    PreSubclassWindow();
    return true;
}

void CWnd::PreSubclassWindow() {}

QObject* CWnd::SubclassContext() const
{
    return m_hook.get();
}

bool CWnd::SubclassDlgItem(int id, CWnd* parent)
{
    return parent && SubclassWindow(WindowTree::FindItem(parent->m_hWnd, id));
}

// Leaves the widget alive and returns it; a second call, as from the destructor, returns nullptr.
HWND CWnd::UnsubclassWindow()
{
    HWND window = m_hWnd;
    m_timers.clear();
    // The hook goes first, with every filter a subclass hung on it: this object may already be
    // half destroyed, and the property change below is an event of the window.
    m_hook.reset();
    m_hWnd = nullptr;
    // The link is cleared only if it still names this object; another one may have been bound to
    // the widget since.
    if (window && WindowHook::WindowOf(window) == this)
        WindowHook::SetWindowOf(window, nullptr);
    return window;
}

bool CWnd::DestroyWindow()
{
    // Unbinding comes first, so hiding and deleting the window send this object no events.
    HWND window = UnsubclassWindow();
    if (!window)
        return false;
    // Deleted once the current event is over: the window may be handling one of its own.
    window->hide();
    window->deleteLater();
    return true;
}

// A wrapper belongs to the widget and goes when the widget does or when SubclassWindow binds it,
// so callers should not keep the pointer. Until then, later calls return the same wrapper.
CWnd* CWnd::FromHandle(HWND window)
{
    if (!window)
        return nullptr;
    if (CWnd* bound = WindowHook::WindowOf(window))
        return bound;
    auto wrapper = std::make_unique<WrapperWnd>();
    wrapper->m_hWnd = window;
    WindowHook::SetWindowOf(window, wrapper.get());
    CWnd* result = wrapper.get();
    new WrapperOwner(window, std::move(wrapper));
    return result;
}

int CWnd::GetDlgCtrlID() const
{
    return WindowTree::ItemId(m_hWnd);
}

// Qt's saved geometry as Base64, so it can be kept as text. SetPlacement takes it back and returns
// false for text Qt does not accept.
std::string CWnd::GetPlacement() const
{
    return m_hWnd ? m_hWnd->saveGeometry().toBase64().toStdString() : std::string();
}

bool CWnd::SetPlacement(std::string_view placement)
{
    return m_hWnd && !placement.empty() &&
           m_hWnd->restoreGeometry(QByteArray::fromBase64(
               QByteArray(placement.data(), static_cast<qsizetype>(placement.size()))));
}

CWnd* CWnd::GetParent() const
{
    return m_hWnd ? FromHandle(WindowTree::ParentWindow(m_hWnd)) : nullptr;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    return FromHandle(WindowTree::FindItem(m_hWnd, id));
}

std::string CWnd::GetDlgItemText(int id) const
{
    const CWnd* item = GetDlgItem(id);
    return item ? item->GetWindowText() : std::string();
}

void CWnd::SetDlgItemText(int id, std::string_view text)
{
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

std::string CWnd::GetWindowText() const
{
    return WindowTree::Text(m_hWnd).toStdString();
}

// maxCount counts a closing null that the result does not carry: 5 gives at most 4 characters, 1
// gives none. The cut is made in UTF-16 units, before the conversion to UTF-8.
std::string CWnd::GetWindowText(int maxCount) const
{
    if (maxCount <= 0)
        return {};
    return WindowTree::Text(m_hWnd).left(maxCount - 1).toStdString();
}

// Counts UTF-16 units, not the bytes of GetWindowText: a lone é is 1 here and 2 bytes there.
int CWnd::GetWindowTextLength() const
{
    return static_cast<int>(WindowTree::Text(m_hWnd).size());
}

void CWnd::SetWindowText(std::string_view text)
{
    OnSetText(text);
}

void CWnd::SetAccessibleDescription(std::string_view text)
{
    if (m_hWnd)
        m_hWnd->setAccessibleDescription(QStringOf(text));
}

void CWnd::OnSetText(std::string_view text)
{
    StoreWindowText(text);
}

void CWnd::StoreWindowText(std::string_view text)
{
    WindowTree::SetText(m_hWnd, QStringOf(text));
}

void CWnd::GetWindowRect(CRect* rect) const
{
    *rect = WindowTree::ScreenRect(m_hWnd);
}

void CWnd::GetClientRect(CRect* rect) const
{
    *rect = WindowTree::ClientRect(m_hWnd);
}

void CWnd::ScreenToClient(CRect* rect) const
{
    CPoint topLeft{rect->left, rect->top};
    ScreenToClient(&topLeft);
    *rect = {topLeft.x, topLeft.y, topLeft.x + rect->Width(), topLeft.y + rect->Height()};
}

void CWnd::ScreenToClient(CPoint* point) const
{
    if (!m_hWnd)
        return;
    const QPoint local = WindowTree::ClientArea(m_hWnd)->mapFromGlobal(QPoint(point->x, point->y));
    *point = {local.x(), local.y()};
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    WindowTree::Move(m_hWnd, {x, y, x + width, y + height});
    if (repaint && m_hWnd)
        m_hWnd->update();
}

void CWnd::MoveWindow(const CRect& rect, bool repaint)
{
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

void CWnd::BringWindowToTop()
{
    if (m_hWnd)
        m_hWnd->raise();
}

void CWnd::CenterWindow()
{
    if (!m_hWnd || !m_hWnd->isWindow())
        return;
    // The owner is the Qt parent, else the main window. A hidden or minimized owner still chooses
    // the screen, but the window is then centred on that screen.
    QWidget* owner = m_hWnd->parentWidget();
    if (CWnd* main = AfxGetMainWnd(); !owner && main && main != this)
        owner = main->GetSafeHwnd();
    const QRect screen = (owner ? owner : m_hWnd)->screen()->availableGeometry();
    const QRect over =
        owner && owner->isVisible() && !owner->isMinimized() ? owner->frameGeometry() : screen;
    // A dialog's layout fixes its size only when it is first shown; centring needs it now.
    if (QLayout* layout = m_hWnd->layout())
        layout->activate();
    QRect frame = m_hWnd->frameGeometry();
    frame.moveCenter(over.center());
    // On a screen 1920 wide starting at 0, a frame of 400 may have its left edge from 0 to 1520. A
    // frame wider than the screen starts at the screen's left edge; std::max keeps the bounds in
    // the order std::clamp requires.
    const int x = std::clamp(frame.left(), screen.left(),
                             std::max(screen.left(), screen.right() + 1 - frame.width()));
    const int y = std::clamp(frame.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - frame.height()));
    m_hWnd->move(x, y);
}

void CWnd::Invalidate(bool)
{
    if (m_hWnd)
        m_hWnd->update();
}

void CWnd::UpdateWindow()
{
    if (m_hWnd)
        WindowTree::PaintNow(m_hWnd);
}

void CWnd::RedrawWindow()
{
    if (m_hWnd)
        WindowTree::PaintNow(m_hWnd);
}

bool CWnd::EnableWindow(bool enable)
{
    if (!m_hWnd)
        return false;
    const bool wasDisabled = !m_hWnd->isEnabled();
    // Qt disables a widget's child windows with it; the windows this one owns (the dialogs over
    // it) keep taking input.
    QList<QWidget*> ownedWindows;
    // Collected before the change, since afterwards isEnabled() could be false for them too. A
    // window that was disabled before is not switched on by the loop below.
    for (QWidget* child : m_hWnd->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isEnabled())
            ownedWindows.append(child);
    }
    m_hWnd->setEnabled(enable);
    for (QWidget* window : ownedWindows)
        window->setEnabled(true);
    return wasDisabled;
}

bool CWnd::ShowWindow(int command)
{
    if (!m_hWnd)
        return false;
    const bool wasVisible = m_hWnd->isVisible();
    // Every command but SW_HIDE shows the window; only SW_SHOW also raises and activates it.
    m_hWnd->setVisible(command != SW_HIDE);
    // A window shown comes to the top and takes the input, above the program's other windows.
    if (command == SW_SHOW && m_hWnd->isWindow()) {
        m_hWnd->raise();
        m_hWnd->activateWindow();
    }
    return wasVisible;
}

bool CWnd::IsWindowVisible() const
{
    return m_hWnd && m_hWnd->isVisible();
}

bool CWnd::IsIconic() const
{
    return m_hWnd && m_hWnd->isWindow() && m_hWnd->isMinimized();
}

CWnd* CWnd::SetFocus()
{
    CWnd* previous = GetFocus();
    if (!m_hWnd)
        return previous;
    // The keyboard goes to a window that is not active (a dialog whose print job has just
    // closed its progress window) by making it active, as it does on the original platform;
    // while the user works in another program, no window of this one comes forward.
    if (!m_hWnd->isActiveWindow() && QGuiApplication::applicationState() == Qt::ApplicationActive)
        m_hWnd->activateWindow();
    m_hWnd->setFocus(Qt::OtherFocusReason);
    return previous;
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(QApplication::focusWidget());
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs)
{
    if (!m_hWnd)
        return 0;
    std::unique_ptr<QTimer>& timer = m_timers[id];
    // A second call with the same id restarts the same QTimer with the new interval; connecting
    // once keeps OnTimer at one call per timeout.
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [this, id] { OnTimer(id); });
    }
    timer->start(static_cast<int>(elapseMs));
    return id;
}

bool CWnd::KillTimer(UINT_PTR id)
{
    // Erasing the entry destroys the QTimer and so stops it.
    return m_timers.erase(id) > 0;
}

void CWnd::SetIcon(HICON icon, bool)
{
    WindowTree::SetIcon(m_hWnd, icon);
}

void CWnd::SetFont(CFont* font, bool redraw)
{
    // The pointer itself is kept and GetFont hands it out, so the font must outlive that use. A
    // null font clears only this pointer; the widget keeps the font it has.
    m_font = font;
    if (!m_hWnd || !font)
        return;
    m_hWnd->setFont(QFontOf(*font));
    if (redraw)
        m_hWnd->update();
}

CFont* CWnd::GetFont() const
{
    return m_font;
}

int CWnd::MessageBox(std::string_view text, std::string_view caption, unsigned type)
{
    return ShowMessageBox(m_hWnd, text, caption.empty() ? AfxGetAppName() : std::string(caption),
                          type);
}

bool CWnd::OnCmdMsg(int id, Notify code)
{
    // The walk starts at the map GetMessageMap returns and goes on to its bases; the first entry
    // with this id and code wins, and only that handler runs.
    for (const MessageMap* map = GetMessageMap(); map; map = map->base) {
        for (const MessageMapEntry& entry : map->entries) {
            if (entry.code == code && entry.id == id) {
                (this->*entry.handler)();
                return true;
            }
        }
    }
    return false;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    for (const MessageMap* map = GetMessageMap(); map; map = map->base) {
        for (const MessageHandlerEntry& entry : map->messages) {
            if (entry.message == message)
                return (this->*entry.handler)(wParam, lParam);
        }
    }
    return OnMessage(message, wParam, lParam);
}

LRESULT CWnd::OnMessage(UINT, WPARAM, LPARAM)
{
    return 0;
}

UINT RegisterWindowMessage(std::string_view name)
{
    // Registered messages take the numbers from 0xC000 up, as on the original platform.
    static std::map<std::string, UINT, std::less<>> registered;
    const auto found = registered.find(name);
    if (found != registered.end())
        return found->second;
    // The number follows from how many names are registered: the first gets 0xC000, the second
    // 0xC001. Entries must stay in the map, or a number could be given out twice.
    const UINT message = 0xC000 + static_cast<UINT>(registered.size());
    registered.emplace(std::string(name), message);
    return message;
}

const MessageMap* CWnd::GetMessageMap() const
{
    // The end of the chain: no entries and no base, so the searches above stop here.
    static const MessageMap map{nullptr, {}};
    return &map;
}

void CWnd::OnTimer(UINT_PTR) {}
void CWnd::OnPaint()
{
    Default();
}
bool CWnd::OnEraseBkgnd(CDC*)
{
    return false;
}
void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}
bool CWnd::OnContextMenu(CWnd* window, CPoint point)
{
    // Climbs the parents until one takes the menu, with `window` still naming where it began. At
    // the top the answer is false, and the hook leaves the event to the widget.
    CWnd* parent = GetParent();
    return parent && parent->OnContextMenu(window, point);
}

void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonDblClk(UINT, CPoint)
{
    Default();
}
void CWnd::OnMButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnMButtonDblClk(UINT, CPoint)
{
    Default();
}
bool CWnd::OnSetCursor()
{
    // False has the hook put the widget's own cursor back.
    return false;
}
void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    // For a key that types a character, Default() is switched off here, and the widget gets the
    // key from OnChar.
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnKillFocus(CWnd*)
{
    Default();
}
void CWnd::OnSetFocus(CWnd*)
{
    Default();
}
bool CWnd::PreTranslateMessage(MSG*)
{
    return false;
}
CBrush* CWnd::CtlColor(CDC*, UINT)
{
    return nullptr;
}
bool CWnd::OnChildNotify(Notify)
{
    return false;
}

void CWnd::Default()
{
    // Does nothing outside a dispatched event, with the widget gone, or in OnKeyDown when a
    // character message is to follow.
    if (!m_currentEvent || !m_hWnd || m_defaultDisabled)
        return;
    if (WindowHook::ViewportDefault(m_hWnd, m_currentEvent))
        return;
    // The widget's own handler, past every event filter (ours included).
    static_cast<QObject*>(m_hWnd)->event(m_currentEvent);
}
