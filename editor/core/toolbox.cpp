// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/toolbox.h"

#include "editor/core/drawingtools.h"
#include "editor/core/filltool.h"
#include "editor/core/pickcolourtool.h"

#include <cstdlib>

namespace whirlan::editor {

namespace {

// Builds one object of each registered tool and hands it out by its Tool value, which serves
// directly as the array index. The constructor runs through the registration table, calls each
// line's factory and stores the result in the slot of its value.
struct Registration {
    Tool tool;
    std::unique_ptr<DrawingTool> (*make)();
};

template <typename T> std::unique_ptr<DrawingTool> make()
{
    return std::make_unique<T>();
}

// Every tool, one line each: its Tool value and its class.
constexpr std::array kRegistrations{
    Registration{Tool::Point, &make<PointTool>}, Registration{Tool::Pen, &make<PenTool>},
    Registration{Tool::Line, &make<LineTool>},   Registration{Tool::Circle, &make<CircleTool>},
    Registration{Tool::Fill, &make<FillTool>},   Registration{Tool::PickColour, &make<PickColourTool>},
};
// The right count does not rule out a value entered twice, but such a pair leaves another slot
// empty, which the constructor's check finds.
static_assert(kRegistrations.size() == kToolCount, "every Tool value needs its registration line");

}  // namespace

Toolbox::Toolbox()
{
    for (const Registration& r : kRegistrations)
        m_tools[static_cast<std::size_t>(r.tool)] = r.make();
    for (const auto& tool : m_tools)
        if (!tool)
            std::abort();  // two lines register the same Tool value
}

Toolbox::~Toolbox() = default;

DrawingTool& Toolbox::tool(Tool which) const
{
    return *m_tools[static_cast<std::size_t>(which)];
}

}  // namespace whirlan::editor
