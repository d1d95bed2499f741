#pragma once

// The maker's web address. The maker has no site yet, so it lies under a domain kept for examples.
#define GAPJACK_MAKER_HOST "gapjack.example.com"

// With its closing slash, as the table window's link opens and shows it.
inline constexpr const char* MakerWebAddress = "https://" GAPJACK_MAKER_HOST "/";
// Without it, as the About box's link opens it.
inline constexpr const char* MakerWebAddressShort = "https://" GAPJACK_MAKER_HOST;
// As the About box shows it.
inline constexpr const char* MakerWebHost = GAPJACK_MAKER_HOST;
