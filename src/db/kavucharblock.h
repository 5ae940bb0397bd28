#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

// A growing block of UTF-16 characters for the column stores. Unlike a vector it leaves new room
// uninitialised (the decoder writes it at once) and grows with realloc, which moves a big block
// by remapping its pages instead of copying them: loading a large table neither writes its texts
// twice nor holds two copies of a block at the moment it grows.
class KavuCharBlock
{
public:
    KavuCharBlock() = default;
    KavuCharBlock(const KavuCharBlock &) = delete;
    KavuCharBlock &operator=(const KavuCharBlock &) = delete;
    KavuCharBlock(KavuCharBlock &&other) noexcept { swap(other); }
    KavuCharBlock &operator=(KavuCharBlock &&other) noexcept
    {
        if (this != &other) {
            release();
            swap(other);
        }
        return *this;
    }
    ~KavuCharBlock() { std::free(m_data); }

    qsizetype size() const { return m_size; }
    const char16_t *data() const { return m_data; }
    char16_t *data() { return m_data; }

    void swap(KavuCharBlock &other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
    }
    // Frees the memory.
    void release()
    {
        std::free(m_data);
        m_data = nullptr;
        m_size = m_capacity = 0;
    }
    void reserve(qsizetype chars)
    {
        if (chars > m_capacity)
            reallocate(chars);
    }
    // Room for count more characters at the end, not initialised; the block is count longer.
    char16_t *grow(qsizetype count)
    {
        if (m_size + count > m_capacity)
            reallocate(std::max(m_size + count, m_capacity + m_capacity / 2 + 64));
        char16_t *at = m_data + m_size;
        m_size += count;
        return at;
    }
    void append(const char16_t *chars, qsizetype count)
    {
        if (count > 0)
            std::memcpy(grow(count), chars, size_t(count) * sizeof(char16_t));
    }
    // Shortens the block to size characters (never grows it).
    void truncate(qsizetype size) { m_size = std::min(size, m_size); }
    // Gives back what reserve or growth left unused.
    void squeeze()
    {
        if (m_capacity > m_size)
            reallocate(m_size);
    }

private:
    void reallocate(qsizetype capacity)
    {
        if (capacity == 0) {
            release();
            return;
        }
        void *grown = std::realloc(m_data, size_t(capacity) * sizeof(char16_t));
        if (!grown)
            throw std::bad_alloc();
        m_data = static_cast<char16_t *>(grown);
        m_capacity = capacity;
    }

    char16_t *m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
};
