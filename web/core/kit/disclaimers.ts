// Fixed texts shown in muted type.

export const BOOK_DISCLAIMER =
  'Barnlow is not affiliated with, endorsed by, or sponsored by 4-H, National 4-H Council, USDA, or the National FFA Organization. The 4-H and FFA names are used only to describe the record books Barnlow helps you fill in. Record book layouts follow the published forms as closely as we can - your county Extension office or FFA advisor has the official form, rules and deadlines.';

export const BOOK_FOOTER =
  'Made with Barnlow - not an official 4-H or FFA form. Check your county Extension office or FFA advisor for the official form and rules.';

export const CARE_DISCLAIMER =
  'Due dates, reminders and withdrawal times are estimates to help you plan. Barnlow does not give doses. Always follow the product label and your veterinarian.';

export const DOSE_REMINDER =
  "Before you give it: check that the dose matches the product label or your vet's written instructions, and that the withdrawal times match too.";

export const TAX_DISCLAIMER =
  'Money categories and Schedule F lines are a convenience, not tax advice - check with your tax preparer.';
