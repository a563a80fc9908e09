// The full-screen gate a parent passes before the pages start: read the terms, tick, name, agree.
import { $, elementFrom } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { termsMarkup } from './terms-markup';
import { TERMS_VERSION } from './terms-text';

export function termsGateMarkup(agreed: number, kids: boolean): string {
  return (
    `<div class="termsgate"><div class="card termscard">` +
    `<h2>Before you start${agreed > 0 ? ' - the terms changed' : ''}</h2>` +
    termsMarkup() +
    (kids ? `<p class="bad">A parent reads this and agrees for the family.</p>` : '') +
    `<label>Your name<input id="tgName" type="text" autocomplete="name"></label>` +
    `<label class="chk"><input id="tgOk" type="checkbox"> I have read this and agree</label>` +
    `<p><button class="btn" id="tgGo" type="button" disabled>Agree and continue</button></p>` +
    `<p class="muted">Terms version ${esc(TERMS_VERSION)}. You can read them again any time: Settings › Rules &amp; sources.</p>` +
    `</div></div>`
  );
}

/**
 * Resolves once the terms are agreed: at once when `agreed` is the current version or later;
 * otherwise when a person ticks, names themselves and `onAgree` has run with the trimmed name.
 */
export function termsGate(agreed: number, onAgree: (name: string) => Promise<unknown>, kids: boolean): Promise<void> {
  if (agreed >= TERMS_VERSION) return Promise.resolve();
  return new Promise((resolve) => {
    const gate = elementFrom(termsGateMarkup(agreed, kids));
    document.body.append(gate);
    const name = $<HTMLInputElement>('#tgName', gate)!;
    const tick = $<HTMLInputElement>('#tgOk', gate)!;
    const go = $<HTMLButtonElement>('#tgGo', gate)!;
    const refresh = (): void => {
      go.disabled = !(tick.checked && name.value.trim() !== '');
    };
    name.addEventListener('input', refresh);
    tick.addEventListener('change', refresh);
    go.addEventListener('click', async () => {
      if (go.disabled) return;
      go.disabled = true;
      try {
        await onAgree(name.value.trim());
      } catch {
        refresh();
        return;
      }
      gate.remove();
      resolve();
    });
    name.focus();
  });
}
