#pragma once
// What the relay promises and how much it takes in one request.
#include <cstddef>
#include <cstdint>

namespace relay {

inline constexpr int kProtocolVersion = 1;
inline constexpr const char* kEndpointPath = "/api/barnlow-sync.php";

inline constexpr int64_t kInviteLifeMs = 30LL * 60 * 1000;             // "Good for 30 minutes"
inline constexpr int64_t kPictureGraceMs = 14LL * 24 * 60 * 60 * 1000;  // kept 14 days after every keeper has it

// Lists a request may carry.
inline constexpr size_t kPushItems = 300;
inline constexpr size_t kAckIds = 2000;
inline constexpr size_t kWantIds = 5000;
inline constexpr size_t kDeleteIds = 400;
inline constexpr size_t kSitDoneIds = 500;

// Bodies and fields.
inline constexpr size_t kBodyBytes = 8u << 20;          // every request body but a picture
inline constexpr size_t kPictureBodyBytes = 24u << 20;  // a sealed picture
inline constexpr size_t kEventDataBytes = 256u << 10;   // one sealed event
inline constexpr size_t kInviteDataBytes = 16u << 10;   // a sealed invite
inline constexpr size_t kGuideDataBytes = 2u << 20;     // a farm sitter's sealed guide
inline constexpr size_t kSitReportDataBytes = 6u << 20; // one sealed report from a sitter (it may hold a photo)
inline constexpr size_t kIvChars = 64;
inline constexpr size_t kIdChars = 200;

// Replies.
inline constexpr size_t kPullItems = 1200;             // events in one pull, at most
inline constexpr size_t kPullBytes = 6u << 20;         // sealed data in one pull, at most
inline constexpr size_t kPullBatchItems = 300;         // events in one batch of a pull
inline constexpr size_t kPhotoListIds = 50000;         // ids in each list of `photos`
inline constexpr size_t kInboxItems = 100;             // sitter reports in one inbox reply

// A sitter's link: its secret and PIN are the only proof, so wrong guesses are counted and stopped.
inline constexpr int64_t kSitWrongProofs = 5;                 // wrong PINs in a row that lock the link
inline constexpr int64_t kSitLockMs = 15LL * 60 * 1000;       // how long a wrong-PIN lock lasts
inline constexpr int64_t kSitReportsWaiting = 500;            // reports a link's inbox holds until taken in

}  // namespace relay
