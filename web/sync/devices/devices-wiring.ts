// The "Devices" card's actions: each one device.set.
import { $, $$ } from '../../core/kit/dom';
import { holdTyping } from '../../core/kit/held-typing';
import { esc } from '../../core/kit/escape';
import { ask, modal, tell } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import { saveNow, saveRecords } from '../../core/kit/save';
import { appState, deviceId } from '../../core/store/records';
import { looksLikePC } from './record-device';
import { retireOnServer } from '../run/device-count';

/** One device.set from a control on the card; a failed write is shown. */
function setDevice(data: Record<string, unknown>): Promise<boolean> {
  return saveNow([{ kind: 'device.set', data }]);
}

function editDialog(dev: string, redraw: () => void): void {
  const d = appState.devices.get(dev);
  if (!d) return;
  const people = [...appState.people.values()].filter((p) => p.active);
  modal(
    `Device - ${d.name || (d.kind === 'pc' ? 'PC' : 'Phone')}`,
    `<label>Name<input id="devEditName" maxlength="40" value="${esc(d.name)}"></label>` +
      `<label>Who uses it<select id="devEditWho"><option value="">Shared</option>` +
      people.map((p) => `<option value="${esc(p.pid)}"${d.pid === p.pid ? ' selected' : ''}>${esc(p.name)}</option>`).join('') +
      `</select></label>`,
    async (box) => {
      const name = $<HTMLInputElement>('#devEditName', box)?.value.trim() ?? '';
      const pid = $<HTMLSelectElement>('#devEditWho', box)?.value || null;
      await saveRecords([{ kind: 'device.set', data: { dev, name, pid } }], { toast: 'Saved' });
      redraw();
    },
  );
}

export function wireDevicesCard(root: ParentNode, redraw: () => void): void {
  const name = $<HTMLInputElement>('#devName', root);
  if (name) holdTyping(name);
  name?.addEventListener('change', async () => {
    if (!(await setDevice({ dev: deviceId(), name: name.value.trim(), kind: looksLikePC() ? 'pc' : 'phone' }))) return;
    toast('Name saved');
    redraw();
  });
  for (const box of $$<HTMLInputElement>('[data-dev-parent]', root)) {
    box.addEventListener('change', async () => {
      const dev = box.dataset.devParent ?? '';
      if (!(await setDevice({ dev, parent: box.checked }))) return;
      if (box.checked && !appState.devices.get(dev)?.parent) await tell('Limit reached', 'Only 2 phones can be parent devices.');
      redraw();
    });
  }
  for (const box of $$<HTMLInputElement>('[data-dev-treat]', root)) {
    box.addEventListener('change', async () => {
      if (await setDevice({ dev: box.dataset.devTreat ?? '', treat: box.checked })) {
        toast(box.checked ? 'That phone can record treatments' : 'Treatments off on that phone');
      }
    });
  }
  for (const button of $$<HTMLButtonElement>('[data-dev-retire]', root)) {
    button.addEventListener('click', async () => {
      const dev = button.dataset.devRetire ?? '';
      const d = appState.devices.get(dev);
      const label = d?.name || (d?.kind === 'pc' ? 'PC' : 'Phone');
      const text = `"${label}" won't count as one of the farm's devices any more, loses any parent rights, and anything it records from now on is ignored by the farm. Its older records stay. Use this for a lost, sold or replaced phone or PC.`;
      if (!(await ask('Retire this device?', text, 'Retire it'))) return;
      if (await setDevice({ dev, retired: true })) {
        const onRelay = await retireOnServer(dev).catch(() => false);
        toast(onRelay ? 'Retired' : 'Retired - the sync server couldn\'t be reached, so it may still count there for now');
        redraw();
      }
    });
  }
  for (const button of $$<HTMLButtonElement>('[data-dev-back]', root)) {
    button.addEventListener('click', async () => {
      if (await setDevice({ dev: button.dataset.devBack ?? '', retired: false })) {
        toast('Brought back');
        redraw();
      }
    });
  }
  for (const button of $$<HTMLButtonElement>('[data-dev-edit]', root)) {
    button.addEventListener('click', () => editDialog(button.dataset.devEdit ?? '', redraw));
  }
}
