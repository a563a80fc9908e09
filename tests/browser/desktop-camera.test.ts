import { beforeAll, expect, test } from 'vitest';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import type { DriverSession } from './support/webdriver';
import { desktopDescribe, useDesktopProgram } from './support/desktop-program';

// The real program with WebKit's stand-in camera: the page gets pictures, never sound; a proof
// photo goes from the camera screen through the shutter into the photo store.

const MAIN = `const main = await import(document.querySelector('script[src]').src);`;

desktopDescribe('desktop camera and voice', true, () => {
  const program = useDesktopProgram();
  let session: DriverSession;

  beforeAll(async () => {
    // The family agreed to the terms, so the pages start without the gate.
    program.plantRecords([JSON.stringify({ id: 't0', at: '2026-01-01T00:00:00.000Z', dev: 'pc', kind: 'terms.ok', data: { v: 1, by: 'Ann' } })]);
    session = await program.start(['--mock-camera']);
    await session.run(`while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50));`);
  });

  // Under WebDriver, WebKit answers the page's media requests itself and never asks the window, so
  // the window's refusal of the microphone is shown by the host's decision table, not here.
  test('the program\'s page has media streams and the stand-in camera gives pictures', async () => {
    const kinds = await session.run<string>(`
      const stream = await navigator.mediaDevices.getUserMedia({ video: true });
      const kinds = stream.getTracks().map((t) => t.kind).join(',');
      stream.getTracks().forEach((t) => t.stop());
      return kinds;
    `);
    expect(kinds).toBe('video');
  });

  test('the camera screen, the shutter and the photo store', async () => {
    await session.run(`${MAIN}
      window.__shot = main.cameraScreen('Feed the goats', 'Sam');
      while (!document.querySelector('video.bc-view')?.videoWidth) await new Promise((r) => setTimeout(r, 50));
      await new Promise((r) => setTimeout(r, 1500));
    `);
    await program.screenshot(session, '/tmp/chores-camera-desktop.png');
    const saved = await session.run<{ id: string; head: string; width: number; height: number }>(`${MAIN}
      document.querySelector('.bshot').click();
      const pic = await window.__shot;
      const img = new Image();
      img.src = pic;
      await img.decode();
      img.id = 'stamped';
      img.style.cssText = 'position:fixed;inset:0;width:100%;height:100%;object-fit:contain;background:#000;z-index:99999';
      document.body.append(img);
      return { id: await main.savePicture(pic), head: pic.slice(0, 23), width: img.naturalWidth, height: img.naturalHeight };
    `);
    await program.screenshot(session, '/tmp/chores-stamped-desktop.png');
    await session.run(`document.getElementById('stamped').remove();`);
    expect(saved.head).toBe('data:image/jpeg;base64,');
    expect(Math.max(saved.width, saved.height)).toBeLessThanOrEqual(1600);
    expect(existsSync(join(program.dataFolder, 'photos', `${saved.id}.jpg`))).toBe(true);
    expect(await session.run<number>(`return document.querySelectorAll('.bcam').length;`)).toBe(0);
  });

  test('the microphone button says why the system has no voice typing', async () => {
    const said = await session.run<string>(`${MAIN}
      document.body.insertAdjacentHTML('beforeend', '<div id="vroot" style="position:fixed;top:80px;left:20px;right:20px;z-index:99999;background:#fff;padding:12px">' + main.voiceField('vnote', 'fed hay', 'Optional', true) + '</div>');
      main.wireVoiceFields(document.getElementById('vroot'));
      document.querySelector('#vroot .vmic').click();
      const line = document.querySelector('#vroot .vsay');
      while (!line.textContent) await new Promise((r) => setTimeout(r, 50));
      return line.textContent;
    `);
    await program.screenshot(session, '/tmp/chores-voice-desktop.png');
    expect(said).toMatch(/^🎤 .+ - type in the box instead\.$/);
    expect(said).not.toMatch(/Windows key/);
  });
});
