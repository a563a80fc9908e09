import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { launchChromium } from './support/chromium';
import { serveFolder, TEST_POLICY, type StaticServer } from './support/static-server';
import { readManual } from '../../scripts/manual-pages.mjs';
import { repoRoot } from '../../scripts/version.mjs';
import { HELP_SECTIONS } from '../../web/core/shell/nav-items';

// The help manual against the program (every section a page opens exists, every name set in
// bold is one the program shows, every picture is there) and its own scripts in a browser,
// under the program's policy with the inline scripts admitted by their hashes only.

const manualFolder = join(repoRoot, 'web', 'manual');
const pages = readManual(manualFolder);

/** Every page source of the program but the manual, joined. */
function pageSources(): string {
  const out: string[] = [];
  const walk = (dir: string): void => {
    for (const name of readdirSync(dir)) {
      const path = join(dir, name);
      if (statSync(path).isDirectory()) {
        if (path !== manualFolder) walk(path);
      } else if (/\.(ts|html|css)$/.test(name)) out.push(readFileSync(path, 'utf8'));
    }
  };
  walk(join(repoRoot, 'web'));
  return out.join('\n');
}
const allSource = pageSources();

const escapeRegExp = (text: string): string => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

/**
 * Whether a name stands whole in the page sources, as a text of its own (between quotes or tags),
 * written as there (quotes escaped, "&" as an entity or not).
 */
function foundInSources(name: string): boolean {
  const forms = [name, name.replace(/'/g, "\\'"), name.replace(/&/g, '&amp;'), name.replace(/'/g, '&#39;')];
  return forms.some((f) => new RegExp(`[>'"\`] ?${escapeRegExp(f)} ?[<'"\`]`).test(allSource));
}

/** The inline scripts of a page, as the host hashes them. */
function inlineScripts(html: string): string[] {
  return [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => m[1]!);
}
const hashOf = (text: string): string => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

let browser: Browser;
let server: StaticServer;
let folder: string;
const seen: string[] = [];

beforeAll(async () => {
  folder = mkdtempSync(join(tmpdir(), 'barnlow-manual-'));
  cpSync(manualFolder, join(folder, 'manual'), { recursive: true });
  writeFileSync(join(folder, 'manual', 'index.html'), pages.index);
  writeFileSync(join(folder, 'manual', 'kids.html'), pages.kids);
  writeFileSync(join(folder, 'index.html'), '<!doctype html><title>home</title><p id="home">the program</p>');
  const hashes = [...inlineScripts(pages.index), ...inlineScripts(pages.kids)].map(hashOf).join(' ');
  server = await serveFolder(folder, TEST_POLICY.replace("script-src 'self'", `script-src 'self' ${hashes}`));
  browser = await launchChromium();
});
afterAll(async () => {
  await browser?.close();
  await server?.close();
  rmSync(folder, { recursive: true, force: true });
});

async function open(path: string, width = 1280): Promise<Page> {
  const page = await browser.newPage({ viewport: { width, height: 800 } });
  page.on('pageerror', (e) => seen.push(String(e)));
  // Errors and refusals of the page; a missing resource is named by its address (the browser's own icon request aside).
  page.on('console', (m) => {
    if (m.type() === 'error' && !m.text().startsWith('Failed to load resource')) seen.push(m.text());
  });
  page.on('response', (r) => {
    if (r.status() >= 400 && !r.url().endsWith('/favicon.ico')) seen.push(`${r.status()} ${r.url()}`);
  });
  await page.goto(server.url + path);
  return page;
}

describe('the manual against the program', () => {
  let page: Page;
  let kids: Page;
  beforeAll(async () => {
    page = await open('/manual/index.html');
    kids = await open('/manual/kids.html');
  });

  test('every section the program links Help to is there; Pastures sits inside Animals', async () => {
    const written = [...allSource.matchAll(/#\/help\/([a-z][\w-]*)/g)].map((m) => m[1]!);
    const linked = [...new Set([...Object.values(HELP_SECTIONS), ...written])];
    expect(linked.length).toBeGreaterThan(5);
    const missing = await page.evaluate((ids) => ids.filter((id) => !document.getElementById(id)), linked);
    expect(missing).toEqual([]);
    expect(await page.evaluate(() => document.getElementById('pastures')!.closest('section')!.querySelector('h2')!.id)).toBe('animals');
  });

  test('the contents lead to the chapters in order, "For kids" last', async () => {
    const toc = await page.evaluate(() => ({
      links: [...document.querySelectorAll('#toc nav a')].map((a) => a.getAttribute('href')),
      chapters: [...document.querySelectorAll('main > section > h2')].map((h) => '#' + h.id),
      last: document.querySelector('#toc nav a:last-child')!.outerHTML,
    }));
    expect(toc.links).toEqual(toc.chapters);
    expect(toc.chapters).toEqual(['start', 'home', 'animals', 'reminders', 'chores', 'eggs', 'problems', 'feed', 'money', 'youth', 'family', 'settings', 'trouble', 'kids'].map((id) => '#' + id));
    expect(toc.last).toBe('<a href="#kids" class="kids">For kids</a>');
  });

  test('every name in bold is a name the program shows', async () => {
    const names = async (p: Page) => p.evaluate(() => [...document.querySelectorAll('main b')].map((b) => b.textContent!.trim()));
    const all = [...new Set([...(await names(page)), ...(await names(kids))])];
    expect(all.length).toBeGreaterThan(30);
    expect(all.filter((name) => !foundInSources(name))).toEqual([]);
    expect(foundInSources('🦄 Summon the unicorn')).toBe(false);
  });

  test('every picture is in the manual folder and loads at the size its tag gives, each in a captioned figure', async () => {
    for (const p of [page, kids]) {
      const pictures = await p.evaluate(async () =>
        Promise.all([...document.querySelectorAll<HTMLImageElement>('img[src]')].map(async (img) => {
          const copy = new Image();
          copy.src = img.src;
          const ok = await copy.decode().then(() => true, () => false);
          return {
            src: img.getAttribute('src'), ok,
            size: [copy.naturalWidth, copy.naturalHeight], tag: [Number(img.getAttribute('width')), Number(img.getAttribute('height'))],
            figure: img.closest('figure')?.className ?? (img.closest('a') ? 'brand' : null),
            caption: img.closest('figure')?.querySelector('figcaption')?.textContent?.trim() ?? '',
          };
        })),
      );
      expect(pictures.length).toBeGreaterThan(p === page ? 20 : 2);
      for (const pic of pictures) {
        expect(pic.ok, String(pic.src)).toBe(true);
        expect(['', 'phone', 'half', 'brand'], String(pic.src)).toContain(pic.figure);
        if (pic.figure !== 'brand') {
          expect(pic.caption, String(pic.src)).not.toBe('');
          expect(pic.tag, String(pic.src)).toEqual(pic.size);
        }
      }
    }
  });

  test('the two pages: titles, no canonical link, the same kids chapter and viewer script', async () => {
    const head = (p: Page) => p.evaluate(() => ({
      title: document.title,
      description: !!document.querySelector('meta[name=description]')?.getAttribute('content'),
      canonical: !!document.querySelector('link[rel=canonical]'),
      body: document.body.className,
      kids: document.querySelector('section.kidzone')!.outerHTML,
    }));
    const [a, b] = [await head(page), await head(kids)];
    expect([a.title, b.title]).toEqual(['Barnlow Farm Manager - User Manual', 'Barnlow Farm Manager - Help for kids']);
    expect([a.description, b.description, a.canonical, b.canonical, b.body]).toEqual([true, true, false, false, 'kidsonly']);
    expect(b.kids).toBe(a.kids);
    expect(inlineScripts(pages.kids)[1]).toBe(inlineScripts(pages.index)[0]);
    expect([inlineScripts(pages.index).length, inlineScripts(pages.kids).length]).toEqual([2, 2]);
    expect(pages.index + pages.kids).not.toContain('shared:');
  });
});

describe('the manual in a browser', () => {
  test('opening at #pastures lands on Pastures, and its contents link is marked', async () => {
    const page = await open('/manual/index.html#pastures');
    const at = () => page.evaluate(() => Math.round(document.getElementById('pastures')!.getBoundingClientRect().top));
    await expect.poll(at, { timeout: 5000 }).toBeLessThan(140);
    expect(await at()).toBeGreaterThanOrEqual(0);
    await page.evaluate(() => window.dispatchEvent(new Event('scroll')));
    expect(await page.locator('#toc nav a.on').getAttribute('href')).toBe('#animals');
    await page.close();
  });

  test('search hides the chapters without the word, and an empty field shows them all', async () => {
    const page = await open('/manual/index.html');
    const shown = () => page.evaluate(() => [...document.querySelectorAll('main > section:not(.hide) > h2')].map((h) => h.id));
    await page.locator('#q').pressSequentially('RECOVERY ');
    const found = await shown();
    expect(found).toContain('family');
    expect(found).not.toContain('feed');
    expect(found).not.toContain('kids');
    await page.locator('#q').fill('');
    expect(await shown()).toHaveLength(14);
    await page.close();
  });

  test('a picture opens full size; Escape closes it, and so does a click', async () => {
    const page = await open('/manual/index.html');
    const zoom = page.locator('#zoom');
    await page.locator('figure img').first().scrollIntoViewIfNeeded();
    await page.locator('figure img').first().click();
    expect(await zoom.evaluate((z) => getComputedStyle(z).display)).toBe('flex');
    expect(await page.locator('#zoom img').getAttribute('src')).toContain('img/');
    await page.keyboard.press('Escape');
    expect(await zoom.isHidden()).toBe(true);
    await page.locator('figure img').nth(1).click();
    await zoom.click();
    expect(await zoom.isHidden()).toBe(true);
    await page.close();
  });

  test('"↑ Top" shows past 700 px; on a phone the contents open from their button and close on a link', async () => {
    const page = await open('/manual/index.html', 390);
    const top = page.locator('a.top');
    expect(await top.isVisible()).toBe(false);
    await page.evaluate(() => window.scrollTo(0, 1500));
    await expect.poll(() => top.isVisible()).toBe(true);
    await page.evaluate(() => window.scrollTo(0, 0));
    await expect.poll(() => top.isVisible()).toBe(false);
    const button = page.locator('#toc .tocBtn');
    expect(await page.locator('#q').isVisible()).toBe(false);
    await button.click();
    expect(await button.textContent()).toBe('✕ Close');
    expect(await page.locator('#q').isVisible()).toBe(true);
    await page.locator('#toc nav a[href="#money"]').click();
    expect(await button.textContent()).toBe('☰ Contents');
    expect(await page.locator('#q').isVisible()).toBe(false);
    await page.close();
  });

  test('in a frame, the brand link moves the top page to #/today; kids.html drops its brand link', async () => {
    const page = await open('/index.html');
    await page.evaluate(() => {
      for (const src of ['/manual/index.html', '/manual/kids.html']) {
        const f = document.createElement('iframe');
        f.src = src;
        document.body.append(f);
      }
    });
    await expect.poll(() => page.frames().filter((f) => f.url().includes('/manual/')).length).toBe(2);
    const [manual, kidsFrame] = ['/manual/index.html', '/manual/kids.html'].map((p) => page.frames().find((f) => f.url().endsWith(p))!);
    await manual!.waitForLoadState();
    await kidsFrame!.waitForLoadState();
    await manual!.locator('#toc a.brand').click();
    expect(await page.evaluate(() => location.hash)).toBe('#/today');
    expect(manual!.url()).toContain('/manual/index.html');
    expect(await kidsFrame!.locator('a.kbrand').count()).toBe(0);
    await page.close();
    const alone = await open('/manual/kids.html');
    expect(await alone.locator('a.kbrand').isVisible()).toBe(true);
    expect(await alone.locator('a.top').isVisible()).toBe(true);
    await alone.close();
  });

  test('the scripts ran under the policy without a refusal', () => {
    expect(seen).toEqual([]);
  });
});
