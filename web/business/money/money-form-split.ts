// The money dialog's split box: one share per picked child when two or more are picked, split
// evenly until a share is typed by hand, with a line that says whether the shares add up.
import { $, $$ } from '../../core/kit/dom';
import { personName } from '../../core/kit/notes';
import { centsText, dollars, fromCents } from '../../shared/money/cents';
import { splitBoxHtml, type ShareRow } from './money-form-markup';
import type { MoneyDialog } from './money-form-dialog';
import { NEW_PROJECT } from './money-save';
import { evenShares, typedCents } from './split';

export interface SplitBox {
  /** Draws the box for the children picked now, keeping what was typed for each. */
  draw: () => void;
  /** The amount changed: shares split evenly again, unless typed by hand. */
  amountChanged: () => void;
}

function amountCents(d: MoneyDialog): number {
  return typedCents(d.value('mAmt')) ?? 0;
}

function showSum(d: MoneyDialog): void {
  const sum = $('#mSum', d.box);
  if (!sum) return;
  const c = amountCents(d);
  const shares = $$<HTMLInputElement>('.mShare', d.box).reduce((s, i) => s + (typedCents(i.value) ?? 0), 0);
  const ok = shares === c;
  sum.textContent = ok ? `Adds up to ${dollars(fromCents(c))} ✓` : `Shares ${dollars(fromCents(shares))} of ${dollars(fromCents(c))}`;
  sum.classList.toggle('bad', !ok);
}

/** The project rows: one list for one child, the shares' own lists for two or more. */
function showProjectRows(d: MoneyDialog, children: number): void {
  d.el('mPrjRow').hidden = children >= 2;
  d.el('mNewPrjRow').hidden = children >= 2 || d.value('mPrj') !== NEW_PROJECT;
}

export function splitBox(d: MoneyDialog): SplitBox {
  const typedShares = new Map<string, string>();
  const keptPrj = new Map<string, string>();
  let handTyped = false;

  const splitEvenly = (): void => {
    const inputs = $$<HTMLInputElement>('.mShare', d.box);
    const c = amountCents(d);
    evenShares(c, inputs.length).forEach((share, i) => {
      inputs[i]!.value = c > 0 ? centsText(share) : '';
    });
    handTyped = false;
    showSum(d);
  };
  const keepTyped = (): void => {
    for (const row of $$<HTMLElement>('[data-share]', d.box)) {
      const pid = row.dataset.share ?? '';
      typedShares.set(pid, $<HTMLInputElement>('.mShare', row)?.value ?? '');
      keptPrj.set(pid, $<HTMLSelectElement>('.mSharePrj', row)?.value ?? '');
    }
  };
  const draw = (): void => {
    const kids = d.picked();
    keepTyped();
    const rows: ShareRow[] = kids.map((pid) => ({
      pid, name: personName(pid), prj: keptPrj.get(pid) ?? '', share: typedShares.get(pid) ?? '',
    }));
    d.el('mSplit').innerHTML = splitBoxHtml(d.state, rows);
    showProjectRows(d, kids.length);
    if (kids.length < 2) return;
    $('#mEven', d.box)?.addEventListener('click', splitEvenly);
    for (const input of $$<HTMLInputElement>('.mShare', d.box)) {
      input.addEventListener('input', () => {
        handTyped = true;
        showSum(d);
      });
    }
    if (!handTyped || rows.some((r) => !typedShares.has(r.pid) || r.share === '')) splitEvenly();
    else showSum(d);
  };
  const amountChanged = (): void => {
    if (d.picked().length < 2) return;
    if (handTyped) showSum(d);
    else splitEvenly();
  };
  return { draw, amountChanged };
}
