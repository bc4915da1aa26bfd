#pragma once
// Base of everything that lives in a scene, and the weak `Handle<T>` that game code holds.
//
// Design: the scene owns every object; game code never owns one. A `Handle` shares a small control block
// with its object, and the object clears that block when it dies, so a handle to a destroyed object
// reads as empty (`if (handle)` is "if it still exists"). Handles are cheap to copy and never dangle.
#include <memory>
#include <type_traits>

namespace eng {

class Object;

struct ControlBlock {
    Object* object = nullptr;
};

class Object {
public:
    Object() : m_block(std::make_shared<ControlBlock>(ControlBlock{this})) {}
    virtual ~Object() { m_block->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ControlBlock>& controlBlock() const { return m_block; }

private:
    std::shared_ptr<ControlBlock> m_block;
};

template <typename T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_block(object ? object->controlBlock() : nullptr) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : m_block(other.block()) {}

    T* get() const { return m_block && m_block->object ? static_cast<T*>(m_block->object) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { m_block.reset(); }

    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

    const std::shared_ptr<ControlBlock>& block() const { return m_block; }

private:
    std::shared_ptr<ControlBlock> m_block;
};

// A handle of a more derived type, empty when the object is not a U.
template <typename U, typename T> Handle<U> HandleCast(const Handle<T>& h) {
    return Handle<U>(dynamic_cast<U*>(h.get()));
}

} // namespace eng
