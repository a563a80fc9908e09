// The sitter links card's actions: make, edit, send, unlock and stop a link.
import { localToday } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { val } from '../../core/kit/date-fields';
import { errorText } from '../../core/error-text';
import { ask, modal, tell } from '../../core/kit/modal';
import { saveNow, saveRecords } from '../../core/kit/save';
import { toast } from '../../core/kit/toast';
import type { NewRecord } from '../../core/log/new-record';
import type { SitterLink, SitterPerms } from '../../core/state/types/devices';
import { appState } from '../../core/store/records';
import { syncConfig } from '../relay/config';
import { syncNow } from '../run/sync-run';
import { newSitterId, newSitterPin, newSitterSecret } from './link-secrets';
import { shareSitterLink } from './sitter-share';
import { unlockSitter, uploadGuide } from './sitter-exchange';
import { readSitterForm, sitterFormHtml, type SitterFormRecord } from './sitter-form';
import { SITTER_PERMS } from './sitter-perms';

const SHARE_DELAY_MS = 50;

function formValues(box: HTMLElement): SitterFormRecord & { withPin: boolean } {
  const perms = {} as SitterPerms;
  for (const row of SITTER_PERMS) perms[row.key] = $<HTMLInputElement>(`[data-sit-perm="${row.key}"]`, box)?.checked ?? false;
  return {
    name: val(box, '#sitName'),
    from: val(box, '#sitFrom'),
    to: val(box, '#sitTo'),
    withPin: $<HTMLInputElement>('#sitPin', box)?.checked ?? false,
    pids: $$<HTMLInputElement>('[data-sit-pid]', box).filter((b) => b.checked).map((b) => b.dataset.sitPid ?? ''),
    perms,
    phone: val(box, '#sitPhone'),
    vet: val(box, '#sitVet'),
    vetPhone: val(box, '#sitVetPhone'),
    note: $<HTMLTextAreaElement>('#sitNote', box)?.value.trim() ?? '',
  };
}

function deviceRecord(sid: string, record: SitterFormRecord): NewRecord {
  return { kind: 'device.set', data: { dev: `sitter-${sid}`, name: `Sitter: ${record.name}`, kind: 'phone', treat: record.perms.treat } };
}

/** Puts the link's guide up now; false (after saying so) when it couldn't go. */
export async function sendSitterLink(sid: string): Promise<boolean> {
  const config = syncConfig();
  const link = appState.sitLinks.get(sid);
  if (!config || !link) return false;
  try {
    await uploadGuide(config, link);
    return true;
  } catch (err) {
    await tell(
      'Saved - not sent yet',
      `The link is saved but the farm's sync server couldn't be reached (${errorText(err)}). It goes up on the next sync - the link works after that.`,
    );
    return false;
  }
}

async function afterMaking(sid: string, redraw: () => void): Promise<void> {
  const sent = await sendSitterLink(sid);
  await new Promise((resolve) => setTimeout(resolve, SHARE_DELAY_MS));
  const link = appState.sitLinks.get(sid);
  if (link && sent) await shareSitterLink(link);
  if (link?.pin) {
    await tell('The PIN', `${link.name}'s PIN is ${link.pin}. Tell it to them in person or on the phone - not in the same text as the link. It's also on the Settings card.`);
  }
  redraw();
}

function newLinkDialog(redraw: () => void): void {
  modal('New sitter link', sitterFormHtml(appState, localToday()), async (box) => {
    const values = formValues(box);
    const record = readSitterForm(values);
    if ('error' in record) {
      await tell('Check the form', record.error);
      return false;
    }
    const sid = newSitterId();
    const link = { sid, secret: newSitterSecret(), pin: values.withPin ? newSitterPin() : '', ...record };
    await saveRecords([{ kind: 'sitter.link', data: { ...link } }, deviceRecord(sid, record)]);
    afterMaking(sid, redraw).catch(() => redraw());
    return true;
  }, 'Make the link');
}

function editDialog(link: SitterLink, redraw: () => void): void {
  modal(`Sitter link - ${link.name}`, sitterFormHtml(appState, localToday(), link), async (box) => {
    const record = readSitterForm(formValues(box));
    if ('error' in record) {
      await tell('Check the form', record.error);
      return false;
    }
    await saveRecords([{ kind: 'sitter.link', data: { sid: link.sid, ...record } }, deviceRecord(link.sid, record)]);
    await sendSitterLink(link.sid);
    toast('Saved');
    redraw();
    return true;
  });
}

async function stopLink(link: SitterLink, redraw: () => void): Promise<void> {
  const text = `${link.name}'s link stops working now. Anything they recorded and already sent stays. Anything still waiting on their phone (no signal) won't come in.`;
  if (!(await ask('Stop this link?', text, 'Stop it'))) return;
  const saved = await saveNow([
    { kind: 'sitter.link', data: { sid: link.sid, stopped: true } },
    { kind: 'device.set', data: { dev: `sitter-${link.sid}`, retired: true } },
  ]);
  if (!saved) return;
  syncNow().catch(() => {});
  toast('Stopped');
  redraw();
}

async function unlockLink(sid: string, redraw: () => void): Promise<void> {
  const config = syncConfig();
  if (!config) return;
  try {
    await unlockSitter(config, sid);
    toast('Unlocked - the sitter can try the PIN again');
    redraw();
  } catch (err) {
    await tell("Couldn't unlock it", errorText(err));
  }
}

function onLink(root: ParentNode, attr: string, act: (link: SitterLink) => unknown): void {
  for (const button of $$<HTMLButtonElement>(`[data-${attr}]`, root)) {
    button.addEventListener('click', () => {
      const link = appState.sitLinks.get(button.getAttribute(`data-${attr}`) ?? '');
      if (link) void act(link);
    });
  }
}

/** Wires the card; `redraw` draws the Settings page again at the group "people". */
export function wireSitterLinks(root: ParentNode, redraw: () => void): void {
  $<HTMLButtonElement>('#sitNew', root)?.addEventListener('click', () => newLinkDialog(redraw));
  onLink(root, 'sit-copy', (link) => shareSitterLink(link));
  onLink(root, 'sit-edit', (link) => editDialog(link, redraw));
  onLink(root, 'sit-stop', (link) => stopLink(link, redraw));
  onLink(root, 'sit-unlock', (link) => unlockLink(link.sid, redraw));
}

