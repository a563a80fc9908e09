import { DAY_MS } from '../../web/core/dates';

// For a long test that must see one calendar day from start to end while the program takes its time
// from the real clock (through the sync relay, whose clock a test cannot set): when the next UTC
// midnight falls within `spanMs`, waits until it has passed, so the whole test runs on one day.
export async function clearOfMidnight(spanMs: number): Promise<void> {
  const untilMidnight = DAY_MS - (Date.now() % DAY_MS);
  if (untilMidnight > spanMs) return;
  await new Promise((resolve) => setTimeout(resolve, untilMidnight + 1_000));
}
