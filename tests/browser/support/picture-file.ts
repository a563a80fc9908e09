import type { Page } from 'playwright-core';

/**
 * On the camera screen of a device with no camera: "🖼 Choose a picture", and a blank JPEG of the
 * given size, made in the page, handed to the file chooser that opens.
 */
export async function choosePictureFile(page: Page, name: string, width = 640, height = 480): Promise<void> {
  const picture = await page.evaluate(
    ([w, h]) => {
      const canvas = document.createElement('canvas');
      canvas.width = w;
      canvas.height = h;
      return canvas.toDataURL('image/jpeg').split(',')[1]!;
    },
    [width, height] as const,
  );
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('[data-act="file"]')]);
  await chooser.setFiles({ name, mimeType: 'image/jpeg', buffer: Buffer.from(picture, 'base64') });
}
