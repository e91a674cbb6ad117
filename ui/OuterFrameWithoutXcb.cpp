// The outer frame in a build without xcb: no X server is read, on any
// platform; the frame is Qt's, as Qt's geometry and events tell of it.
#include "ui/OuterFrame.h"

namespace ui {

struct OuterFrame::X11 {};

void OuterFrame::X11Deleter::operator()(X11* x11) const { delete x11; }

std::unique_ptr<OuterFrame::X11, OuterFrame::X11Deleter> OuterFrame::ConnectX11() {
    return nullptr;
}

std::optional<OuterFrame::Placement> OuterFrame::ReadX11(const X11& /*x11*/,
                                                         const QWidget& /*window*/) {
    return std::nullopt;
}

bool OuterFrame::IsFrameEvent(const QByteArray& /*eventType*/, const void* /*message*/,
                              WId /*window*/) {
    return false;
}

}  // namespace ui
