// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/drawingtool.h"

#include <array>
#include <memory>

namespace whirlan::editor {

// One object of every drawing tool, found by its Tool value. The tools are
// registered in toolbox.cpp, one line each.
class Toolbox {
public:
    Toolbox();
    ~Toolbox();
    Toolbox(const Toolbox&) = delete;
    Toolbox& operator=(const Toolbox&) = delete;

    DrawingTool& tool(Tool which) const;

private:
    std::array<std::unique_ptr<DrawingTool>, kToolCount> m_tools;
};

}  // namespace whirlan::editor
