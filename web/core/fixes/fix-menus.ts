// Wiring of the fix buttons and the ✎ sheet of the entries under a root.
import { fixHeading } from './fix-hooks';
import { $$, elementFrom } from '../kit/dom';
import { esc } from '../kit/escape';
import { tell } from '../kit/modal';
import { toast } from '../kit/toast';
import { errorText } from '../error-text';
import { idOf } from '../state/event-data';
import { appState } from '../store/records';
import { openBirthFix, openBreedingFix } from './correction-forms';
import { openFixForm } from './fix-form';
import { fixMode } from './fix-mode';
import { findEvent, fixLabel } from './fix-targets';
import { fixActions, fixWindowNote } from './fix-buttons';
import { removeOrTakeBack } from './take-back';
import { settle } from '../kit/save';

type After = () => void;

function runAction(action: string, id: string, after: After): void {
  const ev = findEvent(id);
  if (!ev) return;
  if (action === 'bthedit') {
    const birthId = idOf(ev.data.birthId);
    if (birthId !== null) openBirthFix(birthId);
    return;
  }
  const mode = fixMode(ev);
  if (mode === null) {
    settle(tell("Can't change it", 'Only the phone / PC that entered it, or a parent device, can fix it.'));
    return;
  }
  const bid = idOf(ev.data.bid);
  if (action === 'bedit') {
    if (bid !== null) openBreedingFix(bid);
    return;
  }
  if (ev.kind === 'breed' && bid !== null && appState.breedings.get(bid)?.outcome === 'delivered') {
    settle(tell("Can't remove it", 'Its litter is recorded - use Edit to correct it.'));
    return;
  }
  if (action === 'del') {
    removeOrTakeBack(ev, mode, after).catch((err: unknown) => {
      toast("Couldn't save: " + errorText(err));
    });
  }
  else if (action === 'edit') openFixForm(ev, mode, after);
}

function wireActions(root: ParentNode, after: After, beforeAction?: () => void): void {
  for (const b of $$<HTMLButtonElement>('[data-fix]', root)) {
    b.addEventListener('click', () => {
      const action = b.dataset.fix ?? '';
      const id = b.dataset.id ?? '';
      runAction(action, id, after);
      beforeAction?.();
    });
  }
}

const SHEET_LABELS: Readonly<Record<string, string>> = { Edit: '✎ Edit', '✕': '✕ Remove' };

function openSheet(id: string, after: After): void {
  const ev = findEvent(id);
  if (!ev) return;
  const actions = fixActions(ev).replace(/>(Edit|✕)<\/button>/g, (_all, label: string) => `>${esc(SHEET_LABELS[label] ?? label)}</button>`);
  const sheet = elementFrom(
    `<div class="modal fixsheet"><div class="mbox"><h2>${esc(fixHeading(fixLabel(ev)))}</h2>` +
      `<p>${fixWindowNote(ev)}</p><div class="fixacts">${actions}</div>` +
      `<div class="mfoot"><button type="button" class="btn ghost" data-fxclose>Cancel</button></div></div></div>`,
  );
  document.body.append(sheet);
  const close = (): void => sheet.remove();
  sheet.addEventListener('click', (e) => {
    if (e.target === sheet) close();
  });
  sheet.querySelector('[data-fxclose]')?.addEventListener('click', close);
  wireActions(sheet, after, close);
}

/** Wires every fix button and ✎ menu under root; after runs once a fix is stored. */
export function wireFixMenus(root: ParentNode, after: After): void {
  wireActions(root, after);
  for (const b of $$<HTMLButtonElement>('[data-fixmenu]', root)) {
    b.addEventListener('click', () => openSheet(b.dataset.fixmenu ?? '', after));
  }
}
