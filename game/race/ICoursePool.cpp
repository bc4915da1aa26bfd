/*
 * Keeps the one course pool in a function-local slot that GetInstance fills on demand.
 */
#include "race/ICoursePool.hpp"

namespace {
std::shared_ptr<ICoursePool>& Slot() {
    static std::shared_ptr<ICoursePool> pool;
    return pool;
}
} // namespace

ICoursePool& ICoursePool::GetInstance() {
    std::shared_ptr<ICoursePool>& pool = Slot();
    // This also covers a slot emptied by Reset or set to null, so the dereference below is valid.
    if (!pool) pool = std::make_shared<CEmptyCoursePool>();
    return *pool;
}

void ICoursePool::SetInstance(std::shared_ptr<ICoursePool> pool) {
    Slot() = std::move(pool);
}

void ICoursePool::Reset() {
    Slot().reset();
}
