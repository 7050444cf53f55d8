// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <future>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

namespace whirlan::platform {

// One value made ahead on a thread of its own, for the first who asks for
// exactly what it was made for (its key): what a window's first frame needs
// and a thread can make while the window is being built. Starting anew drops
// what was made before. Where no thread is to be had nothing is made, and
// whoever asks makes the value itself.
template <typename Key, typename Value> class MadeAhead {
public:
    template <typename Make> void start(const Key& key, Make make)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_key = key;
        try {
            m_value = std::async(std::launch::async, std::move(make));
        } catch (const std::system_error&) {
            m_value = {};
        }
    }

    // The value made for key, once: waiting for the rest of its making, or
    // with Waiting::Never only where it is made already, so that a thread
    // that started late costs the one who asks nothing.
    enum class Waiting { ForIt, Never };
    std::optional<Value> take(const Key& key, Waiting waiting)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!madeFor(key) || (waiting == Waiting::Never && !done()))
            return std::nullopt;
        return m_value.get();
    }

    // Whether the value for key is made and waits to be taken.
    bool ready(const Key& key) const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return madeFor(key) && done();
    }
    // Whether a value made ahead, for any key, still waits to be taken.
    bool waiting() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_value.valid();
    }

private:
    bool madeFor(const Key& key) const { return m_value.valid() && m_key == key; }
    bool done() const { return m_value.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    mutable std::mutex m_mutex;
    Key m_key{};
    std::future<Value> m_value;
};

}  // namespace whirlan::platform
