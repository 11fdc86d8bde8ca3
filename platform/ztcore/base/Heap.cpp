#include "ztcore/base/Heap.h"

#include <new>

namespace ZtCore {

namespace {

std::size_t bytesInUse = 0;

} // namespace

void* Heap::operator new(std::size_t size)
{
    void* memory = ::operator new(size);
    bytesInUse += size;
    return memory;
}

void Heap::operator delete(void* memory, std::size_t size)
{
    bytesInUse -= size;
    ::operator delete(memory);
}

std::size_t Heap::getBytesInUse()
{
    return bytesInUse;
}

Heap::Weight::Weight(std::size_t bytes)
    : mBytes(bytes)
{
    bytesInUse += bytes;
}

Heap::Weight::~Weight()
{
    bytesInUse -= mBytes;
}

void Heap::Weight::set(std::size_t bytes)
{
    bytesInUse = bytesInUse - mBytes + bytes;
    mBytes = bytes;
}

} // namespace ZtCore
