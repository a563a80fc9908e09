import { chromium, type Browser } from 'playwright-core';

const CHROMIUM = process.env.BARNLOW_CHROMIUM ?? '/usr/bin/chromium';

/** Debian's Chromium, headless; playwright gives every launch a fresh, temporary profile. */
export function launchChromium(extraArgs: readonly string[] = []): Promise<Browser> {
  return chromium.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
      ...extraArgs,
    ],
  });
}
