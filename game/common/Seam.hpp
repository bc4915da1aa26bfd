#pragma once
// A call upward: lower code (course, race, progress) asks something of an object that only a scene
// creates (a sound player, an overlay loader, a screen). The lower code owns the Seam and calls through
// it; the scene fills it with the real implementation when it builds and clears it when it goes.
//
// Design: one pattern for every such call, so that a scenario test can walk every seam of a shipped
// scene and fail on one left empty (an empty seam is a missing feature, never a quiet default). A null
// implementation is allowed only where a test or the headless runner fills one on purpose and names
// why (FillWithNull); IsFilled() is then still true, and NullReason() says why.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

template <class T> class Seam {
public:
    explicit Seam(const char* name) : m_name(name) {}
    Seam(const Seam&) = delete;
    Seam& operator=(const Seam&) = delete;

    void Fill(std::shared_ptr<T> impl) {
        m_impl = std::move(impl);
        m_nullReason.clear();
    }
    // Tests and the headless runner only: a do-nothing implementation, with the reason it is enough.
    void FillWithNull(std::shared_ptr<T> impl, std::string reason) {
        m_impl = std::move(impl);
        m_nullReason = std::move(reason);
    }
    // Clears only if the seam still holds this implementation (a newer scene may have refilled it).
    void Clear(const T* impl) {
        if (m_impl.get() == impl) {
            m_impl.reset();
            m_nullReason.clear();
        }
    }
    void Clear() {
        m_impl.reset();
        m_nullReason.clear();
    }

    bool IsFilled() const { return m_impl != nullptr; }
    bool IsNull() const { return !m_nullReason.empty(); }
    const std::string& NullReason() const { return m_nullReason; }
    const char* Name() const { return m_name; }

    // The implementation, or none: callers that may run before their scene is built check this.
    T* TryGet() const { return m_impl.get(); }
    const std::shared_ptr<T>& Shared() const { return m_impl; }
    // The implementation; calling through an empty seam is a programming error.
    T& Get() const {
        if (!m_impl) {
            std::fprintf(stderr, "seam '%s' called before any scene filled it\n", m_name);
            std::abort();
        }
        return *m_impl;
    }

private:
    const char* m_name;
    std::shared_ptr<T> m_impl;
    std::string m_nullReason;
};
