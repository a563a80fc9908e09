import { expect, test } from 'vitest';
import { desktopDescribe, useDesktopProgram, WAIT_FOR_PAGE } from './support/desktop-program';

// The real program's pages are a secure context: the web view offers them Web Crypto, which seals
// everything that leaves for the sync relay.

desktopDescribe('Web Crypto in the desktop program', true, () => {
  const program = useDesktopProgram();

  test('the pages seal and open with the farm key, and a wrong key does not open', async () => {
    const session = await program.start();
    try {
      expect((await session.run<{ failed: unknown }>(WAIT_FOR_PAGE)).failed).toBeNull();
      const seen = await session.run<Record<string, unknown>>(`
        const pages = await import(document.querySelector('script[src]').src);
        const key = btoa(String.fromCharCode(...crypto.getRandomValues(new Uint8Array(32))));
        const other = btoa(String.fromCharCode(...crypto.getRandomValues(new Uint8Array(32))));
        const sealed = await pages.lock(key, 'Daisy kidded twins 🐐');
        let wrongKey = 'opened';
        try { await pages.unlock(other, sealed.iv, sealed.data); } catch { wrongKey = 'refused'; }
        return { secure: isSecureContext, subtle: typeof crypto.subtle?.encrypt, opened: await pages.unlock(key, sealed.iv, sealed.data),
                 ivBytes: atob(sealed.iv).length, wrongKey };
      `);
      expect(seen).toEqual({ secure: true, subtle: 'function', opened: 'Daisy kidded twins 🐐', ivBytes: 12, wrongKey: 'refused' });
    } finally {
      await session.close();
    }
  });
});
