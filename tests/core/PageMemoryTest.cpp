/*
 * Checks that page memory comes zeroed, starts on a 2 MiB boundary and can be written up to its
 * last byte, for sizes below, at and just above 2 MiB.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/PageMemory.h"

TEST(PageMemory, BlocksAreZeroAlignedForHugePagesAndWritableToTheirEnd) {
    for (std::size_t bytes :
         {std::size_t(1), std::size_t(1998666), std::size_t(2) << 20, (std::size_t(2) << 20) + 1}) {
        SCOPED_TRACE(bytes);
        auto* block = static_cast<unsigned char*>(PageMemory::allocate(bytes));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % (std::uintptr_t(2) << 20), 0u);
        PageMemory::preferHugePages(block, bytes);
        std::size_t nonZero = 0;
        // Looks at one byte in every 4096; the last byte may fall between, so it is checked
        // separately.
        for (std::size_t i = 0; i < bytes; i += 4096)
            nonZero += block[i] != 0;
        EXPECT_EQ(nonZero, 0u);
        EXPECT_EQ(block[bytes - 1], 0);
        block[0] = 1;
        block[bytes - 1] = 2; // the last byte is still the block's
        EXPECT_EQ(block[bytes - 1], 2);
        PageMemory::release(block, bytes);
    }
}
