import { $$ } from './dom';

/** Adjusts the manual shown in a frame: links home go to `onHome`; without it the brand links are removed. */
export function tameManual(frame: HTMLIFrameElement, onHome?: () => void): void {
  frame.addEventListener('load', () => {
    try {
      const doc = frame.contentDocument;
      if (!doc) return;
      if (!onHome) for (const link of $$('a.kbrand', doc)) link.remove();
      doc.addEventListener('click', (event) => {
        const link = (event.target as Element | null)?.closest?.('a');
        if (!link || link.getAttribute('href') !== '/') return;
        event.preventDefault();
        event.stopPropagation();
        onHome?.();
      });
    } catch {
      // a frame we can't reach is left as it is
    }
  });
}
