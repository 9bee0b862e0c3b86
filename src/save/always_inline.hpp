#pragma once

// WW_INLINE: a small reader or look-up that runs once per record of a save file, inlined
// wherever it is used.

#if defined(__GNUC__)
#define WW_INLINE inline __attribute__((always_inline))
#else
#define WW_INLINE inline
#endif
