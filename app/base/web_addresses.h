// The maker's web pages and support address the program opens.
#pragma once

namespace shell {

inline constexpr char kHomePageAddress[] = "https://www.example.com/vek-software";
inline constexpr char kVersionHistoryAddress[] = "https://www.example.com/vek-software/trellisande/version-history";
inline constexpr char kLearningCenterAddress[] = "https://www.example.com/vek-software/learning-center";
// The support address when the downloaded list names none.
inline constexpr char kDefaultSupportAddress[] = "support@example.com";
// The key under which the downloaded list keeps the support address.
inline constexpr char kSupportAddressKey[] = "RUVEZODEZEZAZUR";

} // namespace shell
